#pragma once
// Every message box of the window programs goes through Dialogs, so that tests can answer them.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <vector>

namespace forms {

enum class MsgIcon { None, Information, Warning, Error, Question };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A modal box with one OK button, owned by `owner` (the window that raises it; nullptr before
    // any window exists); returns when it is closed.
    virtual void message(QWidget* owner, const QString& caption, const QString& text, MsgIcon icon) = 0;
    // A modal one-line entry with masked typing; Cancel or the close box give an empty text.
    virtual QString maskedEntry(QWidget* owner, const QString& caption, const QString& prompt) = 0;
};

// The real boxes, on Qt.
class QtDialogs : public Dialogs {
  public:
    void message(QWidget* owner, const QString& caption, const QString& text, MsgIcon icon) override;
    QString maskedEntry(QWidget* owner, const QString& caption, const QString& prompt) override;
};

// Records what was shown and answers entries from a queue (empty when it runs out).
class RecordingDialogs : public Dialogs {
  public:
    struct Shown {
        QString caption, text;
        MsgIcon icon;
        bool entry; // a masked entry rather than a message
        QWidget* owner = nullptr;
    };
    std::vector<Shown> shown;
    std::deque<QString> answers;
    // Called while a box "is open", for tests that look at the program during it.
    std::function<void(const Shown&)> onShow;

    void message(QWidget* owner, const QString& caption, const QString& text, MsgIcon icon) override;
    QString maskedEntry(QWidget* owner, const QString& caption, const QString& prompt) override;
    QStringList texts() const;
};

} // namespace forms
