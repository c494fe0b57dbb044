/*
 * Navigates one view to a page, a missing file and a folder, checking after each what it reports.
 */
#include "forms/page_view.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forms;

TEST(PageView, ShowsThePageOrItsOwnErrorPage) {
    QTemporaryDir dir;
    QFile page(dir.filePath("sek.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>Страница</p></body></html>");
    // Closing flushes the written bytes, so the view finds the whole page on disk.
    page.close();
    PageView view;
    view.navigate(page.fileName());
    EXPECT_FALSE(view.failed());
    EXPECT_EQ(view.toPlainText(), "Страница");
    // The error page must name the file asked for.
    view.navigate(dir.filePath("missing.htm"));
    EXPECT_TRUE(view.failed());
    EXPECT_TRUE(view.toPlainText().contains("missing.htm"));
    view.navigate(dir.path()); // a folder is no page either
    EXPECT_TRUE(view.failed());
}
