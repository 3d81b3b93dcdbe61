#pragma once

#include <QString>
#include <QTemporaryDir>

namespace korvanta::testing {

// Folders of generated track files, as a user's logger leaves them: "me" holds the two-jumper jump of
// 18 May 2024 and a solo jump the day before, "buddy" the companion's track of the same jump, whose
// freefall starts four seconds after the user's, "third" another companion's, two seconds after the user's,
// "soloCompanion" a companion's track of the solo jump.
class JumpFolders {
public:
    JumpFolders();

    QString me() const { return root_.filePath(QStringLiteral("me")); }
    QString buddy() const { return root_.filePath(QStringLiteral("buddy")); }
    QString third() const { return root_.filePath(QStringLiteral("third")); }
    QString soloCompanion() const { return root_.filePath(QStringLiteral("soloCompanion")); }

    // The page titles of the two jumps: the user's file names.
    static inline const QString twoJumperJump = QStringLiteral("two-jumpers.csv");
    static inline const QString soloJump = QStringLiteral("solo.csv");

private:
    QTemporaryDir root_;
};

} // namespace korvanta::testing
