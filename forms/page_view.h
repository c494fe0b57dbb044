#pragma once
// The embedded browser of the window programs: shows a local HTML page given by its full path.
// A page that cannot be read shows a short error page of our own inside the view; no message box.
#include <QTextBrowser>

namespace forms {

class PageView : public QTextBrowser {
    Q_OBJECT
  public:
    explicit PageView(QWidget* parent = nullptr);

    void navigate(const QString& fullPath);
    // The page last asked for.
    QString page() const { return page_; }
    // True while the error page is shown in place of the page.
    bool failed() const { return failed_; }

  private:
    QString page_;
    bool failed_ = false;
};

} // namespace forms
