/*
 * Shows a local page, or an error text when the file cannot be opened.
 */
#include "forms/page_view.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace forms {

PageView::PageView(QWidget* parent) : QTextBrowser(parent) {}

void PageView::navigate(const QString& fullPath) {
    page_ = fullPath;
    const QFileInfo info(fullPath);
    QFile file(fullPath);
    // Opened just to test that it can be read, since setSource loads the file itself. A directory
    // fails at isFile.
    failed_ = !info.isFile() || !file.open(QIODevice::ReadOnly);
    if (!failed_) {
        file.close();
        setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        return;
    }
    setHtml(
        QStringLiteral("<p><b>Не удаётся открыть страницу</b></p><p>%1</p>").arg(fullPath.toHtmlEscaped()));
}

} // namespace forms
