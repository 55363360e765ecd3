#include "platform/desktop/LocalServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vellomar {
namespace {

/// Asks the server for its version, as a window would first.
bool answers(const QString& url)
{
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url + QStringLiteral("/version/"))));
    (void)QTest::qWaitFor([&] { return reply->isFinished(); }, 5000);
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}

TEST(LocalServer, WindowsShareOneServerAndTheLastToCloseStopsIt)
{
    QTemporaryDir folder;
    const QString program = QStringLiteral(VELLOMAR_SERVER_BINARY);
    QString url;
    {
        LocalServer first(folder.path(), program);
        url = first.connect();
        ASSERT_FALSE(url.isEmpty()) << first.error().toStdString();
        EXPECT_TRUE(url.startsWith(QLatin1String("http://127.0.0.1:"))) << url.toStdString();
        EXPECT_TRUE(answers(url));
        {
            LocalServer second(folder.path(), program);
            EXPECT_EQ(second.connect(), url); // found, not started again
            first.leave(); // the first window closes: the second goes on
            EXPECT_TRUE(answers(url));
        }
        // The second, and last, has gone.
        EXPECT_FALSE(answers(url));
    }
    // A window that comes later starts a new one in the same folder.
    LocalServer later(folder.path(), program);
    const QString again = later.connect();
    ASSERT_FALSE(again.isEmpty()) << later.error().toStdString();
    EXPECT_TRUE(answers(again));
}

TEST(LocalServer, SaysWhyWhenItCannotStart)
{
    QTemporaryDir folder;
    LocalServer missing(folder.path(), folder.path() + QStringLiteral("/no-such-program"));
    EXPECT_TRUE(missing.connect().isEmpty());
    EXPECT_TRUE(missing.error().contains(QLatin1String("missing"))) << missing.error().toStdString();
}

} // namespace
} // namespace vellomar
