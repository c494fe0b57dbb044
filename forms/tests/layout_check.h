#pragma once
// The check that a window built from its control table has every control of the table at its
// place, of its size where the table gives one, under its parent.
#include "forms/layout.h"

#include <gtest/gtest.h>

#include <span>

namespace forms::testing {

inline void expectLayout(const QWidget* root, std::span<const Control> table) {
    for (const Control& c : table) {
        SCOPED_TRACE(c.name);
        const QWidget* w = root->findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(w, nullptr);
        const QString parent = c.parent && *c.parent ? QString::fromUtf8(c.parent) : QString();
        if (!parent.isEmpty()) {
            // The nearest named holder (a scroll box holds its rows in an unnamed content area).
            const QWidget* holder = w->parentWidget();
            while (holder && (holder->objectName().isEmpty() || holder->objectName().startsWith(u"qt_")))
                holder = holder->parentWidget();
            ASSERT_NE(holder, nullptr);
            EXPECT_EQ(holder->objectName(), parent);
        }
        EXPECT_EQ(w->pos(), QPoint(c.left, c.top));
        if (c.width || c.height) {
            EXPECT_EQ(w->size(), QSize(c.width, c.height));
        }
    }
}

} // namespace forms::testing
