// The accuracy window: where the correlations come from, and the maximum and standard error
// of each, in one scrolling box. Closed only by its close box.
#pragma once

#include <QWidget>

namespace satsteam {

class FRMACCURACY : public QWidget {
    Q_OBJECT

public:
    explicit FRMACCURACY(QWidget* parent = nullptr);
};

} // namespace satsteam
