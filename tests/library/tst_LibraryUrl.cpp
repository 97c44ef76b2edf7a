// Where a library lives: the default file, a path, or a PostgreSQL URL that
// never holds a password.
#include "LibraryTexts.h"
#include "LibraryUrl.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class LibraryUrlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theDefaultIsInTheUsersDataFolder();
    void aPathIsAnSqliteFile();
    void postgres_data();
    void postgres();
    void refused_data();
    void refused();
};

void LibraryUrlTest::theDefaultIsInTheUsersDataFolder()
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const auto url = LibraryUrl::parse(QString());
    QVERIFY2(url, qPrintable(url.error));
    QCOMPARE(url->engine(), LibraryUrl::Engine::Sqlite);
    QVERIFY(url->isDefault());
    QCOMPARE(url->path(), data.filePath(QStringLiteral("zq22lite/library.sqlite")));
    QCOMPARE(url->text(), url->path());
}

void LibraryUrlTest::aPathIsAnSqliteFile()
{
    const auto url = LibraryUrl::parse(QStringLiteral("team/library.sqlite"));
    QVERIFY2(url, qPrintable(url.error));
    QCOMPARE(url->engine(), LibraryUrl::Engine::Sqlite);
    QVERIFY(!url->isDefault());
    QCOMPARE(url->path(), QDir::current().absoluteFilePath(QStringLiteral("team/library.sqlite")));
}

void LibraryUrlTest::postgres_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("written");

    QTest::newRow("everything") << "postgresql://ivan@db.example:5433/zq22" << "ivan" << "db.example" << 5433 << "zq22"
                                << "postgresql://ivan@db.example:5433/zq22";
    QTest::newRow("libpq's own user and port") << "postgres://db.example/zq22" << "" << "db.example" << 0 << "zq22"
                                               << "postgresql://db.example/zq22";
    QTest::newRow("the local socket") << "postgresql:///zq22" << "" << "" << 0 << "zq22" << "postgresql:///zq22";
    QTest::newRow("names that need escaping") << "postgresql://ivan%40shop@10.1.2.3/%D0%B1%D0%B0%D0%B7%D0%B0"
                                              << "ivan@shop" << "10.1.2.3" << 0 << "база"
                                              << "postgresql://ivan%40shop@10.1.2.3/%D0%B1%D0%B0%D0%B7%D0%B0";
}

void LibraryUrlTest::postgres()
{
    QFETCH(QString, text);
    QFETCH(QString, user);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, database);
    QFETCH(QString, written);

    const auto url = LibraryUrl::parse(text);
    QVERIFY2(url, qPrintable(url.error));
    QCOMPARE(url->engine(), LibraryUrl::Engine::Postgres);
    QCOMPARE(url->user(), user);
    QCOMPARE(url->host(), host);
    QCOMPARE(url->port(), port);
    QCOMPARE(url->database(), database);
    QCOMPARE(url->text(), written);
}

void LibraryUrlTest::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a password") << "postgresql://ivan:secret@db.example/zq22" << LibraryTexts::passwordInUrl();
    QTest::newRow("an empty password") << "postgresql://ivan:@db.example/zq22" << LibraryTexts::passwordInUrl();
    QTest::newRow("parameters") << "postgresql://db.example/zq22?sslmode=require" << LibraryTexts::parametersInUrl();
    QTest::newRow("no database") << "postgresql://db.example/" << LibraryTexts::noDatabaseInUrl();
    QTest::newRow("no path at all") << "postgresql://db.example" << LibraryTexts::noDatabaseInUrl();
    QTest::newRow("another engine") << "mysql://db.example/zq22"
                                    << LibraryTexts::unknownScheme(QStringLiteral("mysql"));
    QTest::newRow("a port that is none") << "postgresql://db.example:54x/zq22" << LibraryTexts::badUrl();
}

void LibraryUrlTest::refused()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);

    const auto url = LibraryUrl::parse(text);
    QVERIFY(!url);
    QCOMPARE(url.error, reason);
}

QTEST_GUILESS_MAIN(LibraryUrlTest)
#include "tst_LibraryUrl.moc"
