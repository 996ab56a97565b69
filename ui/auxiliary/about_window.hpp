// The about window: a picture of two steam jets, the credit and a thank-you line, all in
// one frame that covers the window. It has no handlers; its close box unloads it.
#pragma once

#include <QWidget>

namespace satsteam {

class FRMABOUTME : public QWidget {
    Q_OBJECT

public:
    explicit FRMABOUTME(QWidget* parent = nullptr);
};

} // namespace satsteam
