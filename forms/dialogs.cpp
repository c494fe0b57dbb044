#include "forms/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

namespace forms {
namespace {

// A box stands over the window that raises it (Qt's own placing); the box of a window not yet
// shown, which Qt would put beside that window's unset place, stands in the middle of the screen,
// where the window will stand.
void place(QDialog& box, QWidget* owner) {
    if (!owner || owner->window()->isVisible()) return;
    const QScreen* s = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    box.adjustSize();
    box.move(s->availableGeometry().center() - box.rect().center());
}

// A closed box hands the keyboard back to the window that raised it, as the platform's boxes do;
// without a window manager nobody else would.
void handBack(QWidget* owner) {
    if (owner && owner->window()->isVisible()) owner->window()->activateWindow();
}

} // namespace

void QtDialogs::message(QWidget* owner, const QString& caption, const QString& text, MsgIcon icon) {
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    place(box, owner);
    box.exec();
    handBack(owner);
}

QString QtDialogs::maskedEntry(QWidget* owner, const QString& caption, const QString& prompt) {
    QInputDialog dlg(owner);
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextEchoMode(QLineEdit::Password);
    place(dlg, owner);
    const bool ok = dlg.exec() == QDialog::Accepted;
    handBack(owner);
    return ok ? dlg.textValue() : QString();
}

void RecordingDialogs::message(QWidget* owner, const QString& caption, const QString& text, MsgIcon icon) {
    shown.push_back({caption, text, icon, false, owner});
    if (onShow) onShow(shown.back());
}

QString RecordingDialogs::maskedEntry(QWidget* owner, const QString& caption, const QString& prompt) {
    shown.push_back({caption, prompt, MsgIcon::None, true, owner});
    if (onShow) onShow(shown.back());
    if (answers.empty()) return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
}

QStringList RecordingDialogs::texts() const {
    QStringList out;
    for (const auto& s : shown)
        out << s.text;
    return out;
}

} // namespace forms
