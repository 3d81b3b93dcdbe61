#pragma once

#include <QString>

namespace korvanta {

// The folder's name: its path's last component, a trailing slash aside ("/a/b/" gives "b").
QString lastPathComponent(const QString &folder);

// The absolute path with "." and ".." resolved and no trailing slash; links are not followed. Two
// locations of one folder compare equal in this form.
QString standardizedPath(const QString &folder);

} // namespace korvanta
