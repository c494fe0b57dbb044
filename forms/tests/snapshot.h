#pragma once
// A window's picture written as NAME.png to the folder that LAB_SNAPSHOT_DIR names, for looking at;
// nothing is written when it is unset.
#include <QDir>
#include <QString>
#include <QWidget>

namespace forms::testing {

inline void snapshot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("LAB_SNAPSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

} // namespace forms::testing
