// The version zq22 read and write record by themselves: in the user's library
// file unless told otherwise, how the transfer went, and a recording that
// fails told in one more line that leaves the transfer's exit status.
#include "ConfigFile.h"
#include "FreeUdpPort.h"
#include "Library.h"
#include "LibraryTexts.h"
#include "RefusedImages.h"
#include "RunningZq22.h"
#include "SampleConfigs.h"
#include "TestFiles.h"
#include "VirtualPanel.h"
#include "Zq22Run.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Refused = 2;
constexpr int ProcessMs = 30000;
constexpr int TransferMs = 120000;

QStringList historyOf(const QString& library, const QString& panel)
{
    return Zq22Run::start({"library", "history", panel, "--library", library}).outLines();
}

} // namespace

class LibraryRecordingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theUsersLibraryUnlessTold();
    void noLibrary();
    void overUdp();
    void aFailedRecordingKeepsTheTransfersStatus_data();
    void aFailedRecordingKeepsTheTransfersStatus();
    void aBadUrlIsRefusedBeforeThePortIsOpened();

private:
    QString heldPanel();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void LibraryRecordingTest::initTestCase()
{
    QVERIFY2(QFile::exists(VirtualPanel::program()), qPrintable(VirtualPanel::program()));
}

void LibraryRecordingTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", m_dir->filePath(QStringLiteral("data")).toLocal8Bit());
    qunsetenv("ZQ22_LIBRARY");
}

void LibraryRecordingTest::cleanup()
{
    qunsetenv("ZQ22_LIBRARY");
    m_dir.reset();
}

// The panel 1A2B's image, for the virtual panel to hold.
QString LibraryRecordingTest::heldPanel()
{
    const QString held = m_dir->filePath(QStringLiteral("held.q22"));
    return writeFile(held, ConfigFile::Signature + SampleConfigs::scatteredBytes(8)) ? held : QString();
}

void LibraryRecordingTest::theUsersLibraryUnlessTold()
{
    VirtualPanel panel;
    QVERIFY2(panel.start({heldPanel()}), qPrintable(panel.errors()));
    const QString out = m_dir->filePath(QStringLiteral("out.q22"));

    const Zq22Run read = Zq22Run::start({"read", "--port", panel.devicePath(), "-o", out});
    QVERIFY2(read.exitCode == 0, qPrintable(read.err));
    const QString users = m_dir->filePath(QStringLiteral("data/zq22lite/library.sqlite"));
    const QStringList history = historyOf(users, QStringLiteral("1A2B"));
    QCOMPARE(history.size(), 1);
    QVERIFY2(history.constFirst().contains(QStringLiteral("\tread\tUSB %1\t").arg(panel.devicePath())),
             qPrintable(history.constFirst()));

    // The environment names another.
    const QString team = m_dir->filePath(QStringLiteral("team.sqlite"));
    qputenv("ZQ22_LIBRARY", team.toLocal8Bit());
    const Zq22Run toTeam = Zq22Run::start({"read", "--port", panel.devicePath(), "-o", out});
    QVERIFY2(toTeam.exitCode == 0, qPrintable(toTeam.err));
    QCOMPARE(historyOf(team, QStringLiteral("1A2B")).size(), 1);
    QCOMPARE(historyOf(users, QStringLiteral("1A2B")).size(), 1);
    // ... and --library wins over it.
    const Zq22Run toUsers = Zq22Run::start({"read", "--port", panel.devicePath(), "-o", out, "--library", users});
    QVERIFY2(toUsers.exitCode == 0, qPrintable(toUsers.err + panel.errors()));
    QCOMPARE(historyOf(users, QStringLiteral("1A2B")).size(), 2);
}

void LibraryRecordingTest::noLibrary()
{
    VirtualPanel panel;
    QVERIFY2(panel.start({heldPanel()}), qPrintable(panel.errors()));

    const Zq22Run read = Zq22Run::start(
        {"read", "--port", panel.devicePath(), "-o", m_dir->filePath(QStringLiteral("out.q22")), "--no-library"});
    QVERIFY2(read.exitCode == 0, qPrintable(read.err));
    const QString shop = m_dir->filePath(QStringLiteral("shop.q22"));
    QVERIFY(SampleConfigs::write(shop, RefusedImages::accepted()));
    const Zq22Run write = Zq22Run::start({"write", "--port", panel.devicePath(), "--no-library", shop});
    QVERIFY2(write.exitCode == 0, qPrintable(write.err));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("data"))));
}

void LibraryRecordingTest::overUdp()
{
    const QString library = m_dir->filePath(QStringLiteral("library.sqlite"));
    const quint16 port = freeUdpPort();
    RunningZq22 zq22;
    QVERIFY(zq22.start({"read", "--udp", "--listen-port", QString::number(port), "-o",
                        m_dir->filePath(QStringLiteral("out.q22")), "--library", library}));
    QVERIFY2(zq22.waitForError(QStringLiteral("Ожидание запроса..."), ProcessMs), qPrintable(zq22.err()));
    VirtualPanel panel;
    QVERIFY(panel.startAnnouncingTo(port, {heldPanel()}));
    QVERIFY2(zq22.waitForEnd(TransferMs) && zq22.exitCode() == 0, qPrintable(zq22.err()));

    const QStringList history = historyOf(library, QStringLiteral("1A2B"));
    QCOMPARE(history.size(), 1);
    const QString how = history.constFirst().split(QLatin1Char('\t')).value(3);
    QVERIFY2(QRegularExpression(QStringLiteral("^UDP 127\\.0\\.0\\.1:\\d+$")).match(how).hasMatch(), qPrintable(how));
}

void LibraryRecordingTest::aFailedRecordingKeepsTheTransfersStatus_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("postgres");
    QTest::newRow("read, not a library") << false << false;
    QTest::newRow("write, the server down") << true << true;
}

void LibraryRecordingTest::aFailedRecordingKeepsTheTransfersStatus()
{
    QFETCH(bool, write);
    QFETCH(bool, postgres);

    QString library = m_dir->filePath(QStringLiteral("not-a-library.sqlite"));
    QVERIFY(writeFile(library, QByteArrayLiteral("plain text, not a database")));
    if (postgres) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        library = QStringLiteral("postgresql://zq22@127.0.0.1:%1/library").arg(closed.serverPort());
    }
    VirtualPanel panel;
    QVERIFY2(panel.start({heldPanel()}), qPrintable(panel.errors()));
    const QString file = m_dir->filePath(QStringLiteral("shop.q22"));
    QVERIFY(SampleConfigs::write(file, RefusedImages::accepted()));

    const QStringList arguments = write ? QStringList{"write", "--port", panel.devicePath(), file}
                                        : QStringList{"read", "--port", panel.devicePath(), "-o", file};
    const Zq22Run run = Zq22Run::start(arguments + QStringList{"--library", library});
    QCOMPARE(run.exitCode, 0);
    const QString prefix = QStringLiteral("zq22: %1: ").arg(library);
    const QString last = run.errLines().constLast();
    QVERIFY2(last.startsWith(prefix + LibraryTexts::notRecorded(QString())), qPrintable(run.err));
    if (!postgres)
        QCOMPARE(last, prefix + LibraryTexts::notRecorded(LibraryTexts::notSqlite()));
    // The transfer's own message comes first, as always.
    QVERIFY2(run.errLines().at(run.errLines().size() - 2).contains(QStringLiteral(" выполнен")), qPrintable(run.err));
    if (!write)
        QCOMPARE(readFile(file), ConfigFile::Signature + SampleConfigs::scatteredBytes(8));
}

void LibraryRecordingTest::aBadUrlIsRefusedBeforeThePortIsOpened()
{
    VirtualPanel panel;
    QVERIFY2(panel.start({heldPanel()}), qPrintable(panel.errors()));
    const QString url = QStringLiteral("postgresql://ivan:secret@db.example/zq22");

    const Zq22Run run = Zq22Run::start(
        {"read", "--port", panel.devicePath(), "-o", m_dir->filePath(QStringLiteral("out.q22")), "--library", url});
    QCOMPARE(run.exitCode, Refused);
    QCOMPARE(run.errLines(), QStringList{QStringLiteral("zq22: %1: %2").arg(url, LibraryTexts::passwordInUrl())});
    panel.kill();
    QVERIFY2(!panel.errors().contains(QStringLiteral("read requested")), qPrintable(panel.errors()));
}

QTEST_GUILESS_MAIN(LibraryRecordingTest)
#include "tst_LibraryRecording.moc"
