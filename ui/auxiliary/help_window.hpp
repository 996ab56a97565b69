// The help window: five numbered usage notes in an editable box, and OK, which only hides
// the window, so that HELP shows it again as the user left it.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace satsteam {

class FRMHELP : public QWidget {
    Q_OBJECT

public:
    explicit FRMHELP(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CMDOK_Click();

    QPlainTextEdit* Text2 = nullptr;
    QPushButton* CMDOK = nullptr;
};

} // namespace satsteam
