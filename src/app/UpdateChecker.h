#pragma once

#include "app/DottedVersion.h"
#include "app/UpdateCheckResult.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <chrono>

class QNetworkReply;

namespace korvanta {

// "Check for Updates…": fetches the release feed (see ReleaseFeed.h) and tells whether a newer version
// exists. It only reads the feed: it never downloads or runs anything, and the page of a new version
// opens in the user's browser only when the user asks. Lives on the main thread, where all its signals
// arrive.
class UpdateChecker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the one update checker.")
    // A check may start now: a feed address is configured and no check is running.
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    // The outcome of the last check that finished.
    Q_PROPERTY(korvanta::UpdateCheckResult result READ result NOTIFY checkFinished)

public:
    // The longest a whole check may take, however slowly the server keeps sending.
    static constexpr std::chrono::milliseconds defaultDeadline{15000};

    explicit UpdateChecker(DottedVersion currentVersion, std::chrono::milliseconds deadline = defaultDeadline,
                           QObject *parent = nullptr);

    // The feed to read. An empty address, or one that isAllowedFeedAddress refuses, leaves the checker
    // without a feed, and no check can start.
    void setFeedAddress(const QUrl &address);

    bool canCheckForUpdates() const;
    const UpdateCheckResult &result() const { return result_; }

    // Starts a check when one may start; checkFinished follows, always, once it ends.
    Q_INVOKABLE void checkForUpdates();

signals:
    void canCheckForUpdatesChanged();
    void checkFinished();

private:
    enum class Abort { none, unsafeRedirect, tooLarge, tooLate };

    void onRedirected(const QUrl &target);
    void onReadyRead();
    void onDeadline();
    void onFinished();
    UpdateCheckResult resultOf(QNetworkReply &reply) const;
    void setCanCheck(bool canCheck);

    const DottedVersion currentVersion_;
    QNetworkAccessManager network_;
    QTimer deadline_;
    QUrl feedAddress_;
    QPointer<QNetworkReply> reply_; // the running check
    Abort abort_ = Abort::none;
    bool canCheck_ = false;
    UpdateCheckResult result_;
};

} // namespace korvanta
