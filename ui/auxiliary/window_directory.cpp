#include "ui/auxiliary/window_directory.hpp"

#include "ui/auxiliary/about_window.hpp"
#include "ui/auxiliary/accuracy_window.hpp"
#include "ui/auxiliary/farewell_window.hpp"
#include "ui/auxiliary/help_window.hpp"
#include "ui/auxiliary/reference_window.hpp"
#include "ui/auxiliary/state_window.hpp"
#include "ui/common/results_feed.hpp"

#include <QApplication>
#include <QEventLoopLocker>
#include <QWidget>

namespace satsteam {
namespace {

// The loaded instance of a window, or null: the application's top-level widgets are the
// one record of which windows exist, so there is never a second.
template <class Form> Form* Loaded() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<Form*>(top)) {
            return form;
        }
    }
    return nullptr;
}

enum class CloseBox { Unloads, Hides };

template <class Form, class... Arguments>
Form* Load(CloseBox closeBox, const Arguments&... arguments) {
    if (Form* form = Loaded<Form>()) {
        return form;
    }
    auto* form = new Form(arguments...);
    form->setAttribute(Qt::WA_DeleteOnClose, closeBox == CloseBox::Unloads);
    // A window still loaded (the help window hidden by OK) goes with the program.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [form] { delete form; });
    return form;
}

template <class Form> void Unload() { delete Loaded<Form>(); }

void ShowModeless(QWidget* form) {
    form->show();
    form->raise();
    form->activateWindow();
}

} // namespace

void WindowDirectory::ShowHelp() { ShowModeless(Load<FRMHELP>(CloseBox::Unloads)); }

void WindowDirectory::ShowAccuracy() { ShowModeless(Load<FRMACCURACY>(CloseBox::Unloads)); }

void WindowDirectory::ShowAbout() { ShowModeless(Load<FRMABOUTME>(CloseBox::Unloads)); }

void WindowDirectory::ShowReference(const QWidget& mainWindow, const QRect& controls,
                                    const ResultsFeed& results) {
    const bool loaded = Loaded<FRMREFERENCE>() != nullptr;
    // Its close box only hides it, so that it shows again where the user left it.
    FRMREFERENCE* reference = Load<FRMREFERENCE>(CloseBox::Hides, results.captions());
    if (!loaded) {
        if (const ShownResults* shown = results.current()) {
            reference->showResults(*shown);
        }
        QObject::connect(&results, &ResultsFeed::shown, reference, &FRMREFERENCE::showResults);
        QObject::connect(&results, &ResultsFeed::emptied, reference, &FRMREFERENCE::showNoResult);
        reference->placeBeside(mainWindow, controls);
    }
    ShowModeless(reference);
}

void WindowDirectory::ShowState(steam::UnitSystem mainSystem) {
    ShowModeless(Load<FRMSTATE>(CloseBox::Unloads, mainSystem));
}

void WindowDirectory::ExitSequence(QWidget& mainWindow) {
    // Ending the program when its last window closes waits for this lock.
    const QEventLoopLocker running;
    mainWindow.hide();
    mainWindow.deleteLater();
    Unload<FRMHELP>();
    Unload<FRMACCURACY>();
    Unload<FRMABOUTME>();
    Unload<FRMREFERENCE>();
    Unload<FRMSTATE>();
    ShowModeless(Load<FRMENDME>(CloseBox::Unloads));
}

} // namespace satsteam
