// The window and the panel library: what its transfers record, and the
// library dialog, on a real SQLite file.
#include "CompareDialog.h"
#include "FakePortPanel.h"
#include "Frames.h"
#include "TickClock.h"
#include "FileWindow.h"
#include "GeneralPage.h"
#include "Library.h"
#include "LibraryDialog.h"
#include "LibrarySettings.h"
#include "PagesImage.h"
#include "PanelLink.h"
#include "PanelListModel.h"
#include "ReportDialog.h"
#include "LibrarySettingsDialog.h"
#include "SampleConfigs.h"
#include "ScratchLibrary.h"
#include "TestFiles.h"
#include "VersionRecorder.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTreeWidget>
#include <QTest>

namespace {

const QString Panel = QStringLiteral("5C31");   // the panel of SampleConfigs::siteWithSixZones
const QString ReadDone = QStringLiteral("Чтение конфигурации ППК 5C31 выполнено.");
const QString WriteDone = QStringLiteral("Запись конфигурации ППК 5C31 выполнена.");
const QString Port = QStringLiteral("/dev/ttyACM0");

PanelOptions panelHolding(const ConfigImage& image)
{
    PanelOptions options;
    options.image = image.bytes();
    return options;
}

// A shown window whose library is a file of its own, with a virtual panel on
// its serial line that holds the site.
struct Shell : FileWindow {
    FakePortPanel panel{serial, clock, panelHolding(SampleConfigs::siteWithSixZones())};

    Shell() { useLibrary(libraryPath()); }

    QString libraryPath() const { return path(QStringLiteral("library.sqlite")); }
    void useLibrary(const QString& url)
    {
        preferences.setValue(LibrarySettings::UrlKey, url);
        m_url = url;
    }
    std::unique_ptr<Library> library() const
    {
        auto opened = Library::open(*LibraryUrl::parse(m_url));
        if (!opened)
            qFatal("%s", qPrintable(opened.error));
        return std::move(*opened);
    }
    QList<VersionEntry> history() const { return *library()->history(Panel); }

    void connectPanel()
    {
        dialogs.answerPort(Port);
        item(QStringLiteral("USB2"))->trigger();
        while (!window.link().vars().PanelLinked && clock.fireNext()) {
        }
    }
    // Runs the link until the transfer's box, and every box after it, has
    // been shown, and the panel has answered again, which gives the commands back.
    void runTransfer(const QString& done)
    {
        while (!dialogs.texts().contains(done) && clock.fireNext()) {
        }
        while (!window.link().vars().PanelLinked && clock.fireNext()) {
        }
    }
    void readPanel()
    {
        connectPanel();
        item(QStringLiteral("ItemRead"))->trigger();
        runTransfer(ReadDone);
    }
    void writePanel()
    {
        connectPanel();
        dialogs.forget();
        item(QStringLiteral("ItemWr"))->trigger();
        runTransfer(WriteDone);
    }

    LibraryDialog* openLibrary()
    {
        item(QStringLiteral("ItemLibrary"))->trigger();
        return window.libraryDialog();
    }

private:
    QString m_url;
};

// A panel that announces itself over UDP and answers a read, in the window's
// virtual time: the protocol's happy path only (its faults are the link's tests').
class RemotePanel {
public:
    static inline const QHostAddress Address{QStringLiteral("192.168.1.30")};
    static constexpr quint16 Port = 5000;

    RemotePanel(FakeDatagramSocket& socket, TickClock& clock, QByteArray image)
        : m_socket(socket)
        , m_clock(clock)
        , m_image(std::move(image))
    {
        m_socket.onSend([this](const FakeDatagramSocket::Sent& sent) { hear(sent.data); });
        later(Ticks::ticks(40), Frames::Announcement);
    }

private:
    void hear(const QByteArray& data)
    {
        const auto one = [](std::uint8_t byte) { return QByteArray(1, static_cast<char>(byte)); };
        if (data.size() == Frames::CommandFrameSize && data.at(0) == char(Frames::OpRead)) {
            later(Ticks::ticks(1), one(Frames::Ack));
            sendBlock(1);
        } else if (data.size() == Frames::CommandFrameSize) {
            later(Ticks::ticks(1), one(Frames::Ready));   // a connect frame
        } else if (data == one(Frames::Ack) && m_sentBlock > 0 && m_sentBlock < Frames::BlockCount) {
            sendBlock(m_sentBlock + 1);
        }
    }
    void sendBlock(int number)
    {
        m_sentBlock = number;
        const Frames::BlockSpan span = Frames::cutImage().at(number - 1);
        later(Ticks::ticks(2), Frames::toBytes(Frames::panelBlock(Frames::OpRead, number,
                                                                  m_image.mid(span.position - 1, span.count))));
    }
    void later(Ticks::Duration delay, const QByteArray& datagram)
    {
        m_scheduled.push_back(m_clock.createTimer(TickClock::Mode::SingleShot,
                                                  [this, datagram] { m_socket.deliver(datagram, Address, Port); }));
        m_scheduled.back()->start(delay);
    }

    FakeDatagramSocket& m_socket;
    TickClock& m_clock;
    QByteArray m_image;
    int m_sentBlock = 0;
    std::vector<std::unique_ptr<TickTimer>> m_scheduled;
};

template <class T>
T* part(QWidget* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

QStringList column(QWidget* dialog, const char* table, int column)
{
    const QAbstractItemModel* model = part<QTableView>(dialog, table)->model();
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row)
        cells << model->index(row, column).data().toString();
    return cells;
}

void click(QWidget* dialog, const char* button)
{
    QPushButton* pushed = part<QPushButton>(dialog, button);
    QVERIFY2(pushed->isEnabled(), button);
    pushed->click();
}

// Chooses these rows of the history (0: the newest).
void chooseVersions(QWidget* dialog, const QList<int>& rows)
{
    QTableView* history = part<QTableView>(dialog, "LibraryHistory");
    history->clearSelection();
    for (int row : rows)
        history->selectionModel()->select(history->model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

ConfigImage panelImage(quint16 account)
{
    return SampleConfigs::factoryOfPanel(account);
}

} // namespace

class LibraryWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readAndWriteRecordVersionsTheDialogShows_data() { addEngineRows(); }
    void readAndWriteRecordVersionsTheDialogShows();
    void readRecordsThePanelsImageByteForByte();
    void remoteReadRecordsTheVersionWithThePanelsAddress();
    void versionIsExportedAndComparedWithThePages_data();
    void versionIsExportedAndComparedWithThePages();
    void settingsKeepOnlyALibraryThatParses();
    void olderVersionOpensOntoThePagesByteForByte();
    void failedRecordingKeepsTheReadAndAddsOneBox_data();
    void failedRecordingKeepsTheReadAndAddsOneBox();
    void recordingTurnedOffRecordsNothing();
    void openIsRefusedWhileATransferRuns();
    void pagesThatFailACheckAreNotAdded();
    void detailsAreSavedAndSearchFiltersAsOneTypes();
    void reportTakesTheSiteFromTheLibrary();
    void libraryThatCannotBeOpenedLeavesTheDialogUsable();
    void longListIsReadAsFarAsItIsLookedAt();
};

void LibraryWindowTest::readAndWriteRecordVersionsTheDialogShows()
{
    QFETCH(ScratchLibrary::Engine, engine);
    ScratchLibrary scratch;
    ZQ_SCRATCH_LIBRARY(scratch, engine);
    Shell shell;
    shell.useLibrary(scratch.url());
    shell.preferences.setValue(LibrarySettings::OperatorKey, QStringLiteral("Иван"));
    shell.readPanel();
    QCOMPARE(shell.dialogs.texts(), QStringList{ReadDone});
    LibraryDialog* dialog = shell.openLibrary();
    QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
    QCOMPARE(column(dialog, "LibraryPanels", 0), QStringList{Panel});
    QCOMPARE(column(dialog, "LibraryPanels", 3), QStringList{QStringLiteral("1")});
    QVERIFY(part<QLabel>(dialog, "LibraryWhere")->text().contains(LibraryUrl::parse(scratch.url())->text()));

    // With the dialog open, the write back shows as the newest version at once.
    shell.writePanel();
    QCOMPARE(shell.dialogs.texts().constLast(), WriteDone);
    QCOMPARE(column(dialog, "LibraryHistory", 1), (QStringList{QStringLiteral("запись"), QStringLiteral("чтение")}));
    QCOMPARE(column(dialog, "LibraryHistory", 2), (QStringList{QStringLiteral("USB ") + Port, QStringLiteral("USB ") + Port}));
    QCOMPARE(column(dialog, "LibraryHistory", 3), (QStringList{QStringLiteral("Иван"), QStringLiteral("Иван")}));
    // Written back unchanged: no field differs from the read.
    QCOMPARE(column(dialog, "LibraryHistory", 5), (QStringList{QStringLiteral("0"), QString()}));

    const QList<VersionEntry> history = shell.history();
    QCOMPARE(history.size(), 2);
    QCOMPARE(history[0].origin.operation, Operation::Read);
    QCOMPARE(history[1].origin.operation, Operation::Write);
    QCOMPARE(shell.library()->image(Panel, 1)->bytes(), SampleConfigs::siteWithSixZones().bytes());
}

void LibraryWindowTest::olderVersionOpensOntoThePagesByteForByte()
{
    Shell shell;
    shell.readPanel();
    shell.window.generalPage().delaySiren()->setValue(30);
    LibraryDialog* dialog = shell.openLibrary();
    click(dialog, "LibraryAddPages");
    QCOMPARE(shell.dialogs.texts().join('\n'), ReadDone);
    QCOMPARE(column(dialog, "LibraryHistory", 1), (QStringList{QStringLiteral("добавлена"), QStringLiteral("чтение")}));
    QCOMPARE(column(dialog, "LibraryHistory", 5).constFirst(), QStringLiteral("1"));

    chooseVersions(dialog, {1});
    click(dialog, "LibraryOpen");
    QCOMPARE(shell.dialogs.texts(), QStringList{ReadDone});
    QCOMPARE(shell.window.image().bytes(), SampleConfigs::siteWithSixZones().bytes());
    QCOMPARE(shell.pagesImage().bytes(), SampleConfigs::siteWithSixZones().bytes());

    // Two chosen compare with each other, the older first.
    chooseVersions(dialog, {0, 1});
    QVERIFY(!part<QPushButton>(dialog, "LibraryOpen")->isEnabled());
    click(dialog, "LibraryCompareVersions");
    auto* compare = shell.window.findChild<CompareDialog*>();
    QVERIFY(compare);
    QCOMPARE(compare->comparison().rows.size(), 1);
    QVERIFY(compare->comparison().nameA.startsWith(QStringLiteral("Версия 1 от ")));
    // The pages are neither side: nothing is offered to be taken onto them.
    part<QTreeWidget>(compare, "Differences")->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QVERIFY(!part<QPushButton>(compare, "TakeChecked")->isEnabled());
}

void LibraryWindowTest::readRecordsThePanelsImageByteForByte()
{
    // Every byte drawn at random: what the pages cannot show, or show otherwise, too.
    ConfigImage held;
    held.assign(SampleConfigs::scatteredBytes(7));
    Shell shell;
    FakePortPanel scattered{shell.serial, shell.clock, panelHolding(held)};
    shell.connectPanel();
    shell.item(QStringLiteral("ItemRead"))->trigger();
    while (shell.dialogs.shown().isEmpty() && shell.clock.fireNext()) {
    }
    QCOMPARE(shell.dialogs.texts(), QStringList{QStringLiteral("Чтение конфигурации ППК 1A2B выполнено.")});
    QCOMPARE(shell.library()->image(QStringLiteral("1A2B"), 1)->bytes(), held.bytes());
}

void LibraryWindowTest::remoteReadRecordsTheVersionWithThePanelsAddress()
{
    Shell shell;
    RemotePanel remote(shell.udp, shell.clock, SampleConfigs::siteWithSixZones().bytes());
    shell.window.generalPage().confPortEdit()->setText(QStringLiteral("34463"));
    shell.item(QStringLiteral("N2"))->trigger();
    while (!shell.window.link().vars().PanelLinked && shell.clock.fireNext()) {
    }
    QVERIFY(shell.window.link().vars().PanelLinked);
    shell.item(QStringLiteral("ItemRead"))->trigger();
    while (shell.dialogs.shown().isEmpty() && shell.clock.fireNext()) {
    }

    QCOMPARE(shell.dialogs.texts(), QStringList{QStringLiteral("Чтение конфигурации ППК завершено успешно.")});
    const QList<VersionEntry> history = shell.history();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history[0].origin.operation, Operation::Read);
    QCOMPARE(history[0].origin.how, QStringLiteral("UDP 192.168.1.30:5000"));
    QCOMPARE(shell.library()->image(Panel, 1)->bytes(), SampleConfigs::siteWithSixZones().bytes());
}

void LibraryWindowTest::versionIsExportedAndComparedWithThePages_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow(".q22") << "5C31-1.q22";
    QTest::newRow("JSON") << "5C31-1.json";
}

void LibraryWindowTest::versionIsExportedAndComparedWithThePages()
{
    QFETCH(QString, name);
    Shell shell;
    shell.readPanel();
    shell.window.generalPage().delaySiren()->setValue(30);
    LibraryDialog* dialog = shell.openLibrary();
    chooseVersions(dialog, {0});

    shell.dialogs.answerSave(shell.path(name));
    click(dialog, "LibraryExport");
    QCOMPARE(shell.dialogs.saveRequests().constLast().fileName, QStringLiteral("5C31-1"));
    const std::optional<ConfigImage> exported = SampleConfigs::read(shell.path(name));
    QVERIFY(exported);
    QCOMPARE(exported->bytes(), SampleConfigs::siteWithSixZones().bytes());

    click(dialog, "LibraryComparePages");
    auto* compare = shell.window.findChild<CompareDialog*>();
    QVERIFY(compare);
    QCOMPARE(compare->comparison().rows.size(), 1);
    QCOMPARE(compare->comparison().nameB, QStringLiteral("В библиотеке"));
    QCOMPARE(shell.dialogs.texts(), QStringList{ReadDone});
    // The version's value taken onto the pages.
    part<QTreeWidget>(compare, "Differences")->topLevelItem(0)->setCheckState(0, Qt::Checked);
    click(compare, "TakeChecked");
    QCOMPARE(shell.pagesImage().bytes(), SampleConfigs::siteWithSixZones().bytes());
}

void LibraryWindowTest::settingsKeepOnlyALibraryThatParses()
{
    Shell shell;
    LibrarySettingsDialog settings(shell.preferences, shell.dialogs);
    part<QLineEdit>(&settings, "LibraryUrlEdit")->setText(QStringLiteral("mysql://db.example/zq22"));
    part<QLineEdit>(&settings, "LibraryOperatorEdit")->setText(QStringLiteral("  Петро "));
    part<QCheckBox>(&settings, "LibraryRecordingBox")->setChecked(false);
    settings.accept();
    QCOMPARE(shell.dialogs.shown().size(), 1);
    QVERIFY(shell.dialogs.last().text.startsWith(QStringLiteral("Библиотека не выбрана: ")));
    QCOMPARE(settings.result(), int(QDialog::Rejected));
    QCOMPARE(LibrarySettings(shell.preferences).urlText(), shell.libraryPath());
    QVERIFY(LibrarySettings(shell.preferences).recording());

    part<QLineEdit>(&settings, "LibraryUrlEdit")->clear();
    settings.accept();
    QCOMPARE(settings.result(), int(QDialog::Accepted));
    const LibrarySettings kept(shell.preferences);
    QVERIFY(kept.url()->isDefault());
    QCOMPARE(kept.operatorName(), QStringLiteral("Петро"));
    QVERIFY(!kept.recording());
}

void LibraryWindowTest::failedRecordingKeepsTheReadAndAddsOneBox_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no folder") << "missing/library.sqlite" << "нет папки";
    QTest::newRow("not a library") << "junk.sqlite" << "не является базой SQLite";
}

void LibraryWindowTest::failedRecordingKeepsTheReadAndAddsOneBox()
{
    QFETCH(QString, url);
    QFETCH(QString, reason);
    Shell shell;
    QFile junk(shell.path(QStringLiteral("junk.sqlite")));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write(QByteArray(4096, '\x5A')) == 4096);
    junk.close();
    shell.preferences.setValue(LibrarySettings::UrlKey, shell.path(url));

    shell.readPanel();
    QCOMPARE(shell.dialogs.shown().size(), 2);
    QCOMPARE(shell.dialogs.shown().at(0).text, ReadDone);
    const Dialogs::Message notRecorded = shell.dialogs.last();
    const QString notRecordedText = notRecorded.text;
    QVERIFY2(notRecorded.text.startsWith(QStringLiteral("Версия не записана в библиотеку: ")), qPrintable(notRecorded.text));
    QVERIFY2(notRecorded.text.contains(reason), qPrintable(notRecorded.text));
    QCOMPARE(notRecorded.caption, QStringLiteral("Библиотека"));
    QCOMPARE(notRecorded.icon, Dialogs::Icon::Stop);
    // The read stands: its image on the pages, the panel linked again.
    QCOMPARE(shell.window.image().bytes(), SampleConfigs::siteWithSixZones().bytes());
    QCOMPARE(shell.window.generalPage().editAccount()->text(), Panel);
    QCOMPARE(shell.pagesImage().bytes(), SampleConfigs::siteWithSixZones().bytes());
    QVERIFY(shell.window.link().vars().PanelLinked);

    // A write the same: its own box, then the one about the library.
    shell.writePanel();
    const QStringList texts = shell.dialogs.texts();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(1), WriteDone);
    QCOMPARE(texts.at(2), notRecordedText);
    QVERIFY(shell.window.link().vars().PanelLinked);
}

void LibraryWindowTest::recordingTurnedOffRecordsNothing()
{
    Shell shell;
    shell.preferences.setValue(LibrarySettings::RecordingKey, false);
    shell.readPanel();
    QCOMPARE(shell.dialogs.texts(), QStringList{ReadDone});
    QCOMPARE(shell.library()->counts()->versions, 0);
}

void LibraryWindowTest::openIsRefusedWhileATransferRuns()
{
    Shell shell;
    shell.readPanel();
    shell.window.generalPage().delaySiren()->setValue(30);
    const QByteArray pages = shell.pagesImage().bytes();
    LibraryDialog* dialog = shell.openLibrary();
    shell.dialogs.forget();
    shell.item(QStringLiteral("ItemRead"))->trigger();
    chooseVersions(dialog, {0});
    click(dialog, "LibraryOpen");
    QCOMPARE(shell.dialogs.texts(), QStringList{QStringLiteral("Версия не открыта: дождитесь конца обмена с ППК.")});
    QCOMPARE(shell.pagesImage().bytes(), pages);
}

void LibraryWindowTest::pagesThatFailACheckAreNotAdded()
{
    Shell shell;
    shell.window.generalPage().editAccount()->setText(QStringLiteral("EC2"));
    LibraryDialog* dialog = shell.openLibrary();
    click(dialog, "LibraryAddPages");
    QCOMPARE(shell.dialogs.shown().size(), 1);
    QCOMPARE(shell.dialogs.last().text,
             QStringLiteral("Страницы не добавлены: они не проходят проверку перед записью.\nПроверьте номер ППК !"));
    QCOMPARE(shell.library()->counts()->versions, 0);
}

void LibraryWindowTest::detailsAreSavedAndSearchFiltersAsOneTypes()
{
    Shell shell;
    {
        const auto library = shell.library();
        QVERIFY(library->addVersions({{panelImage(0x1A2B), VersionRecorder::here(Operation::Added, "a.q22", {})},
                                      {panelImage(0x2B3C), VersionRecorder::here(Operation::Added, "b.q22", {})},
                                      {panelImage(0x3C4D), VersionRecorder::here(Operation::Added, "c.q22", {})}}));
        QVERIFY(!library->setDetails(QStringLiteral("3C4D"), {QStringLiteral("Склад"), QStringLiteral("Киев, ул. Лесная 5"),
                                                             std::nullopt, QStringLiteral("ключ у охраны")}));
    }
    LibraryDialog* dialog = shell.openLibrary();
    QCOMPARE(column(dialog, "LibraryPanels", 0),
             (QStringList{QStringLiteral("1A2B"), QStringLiteral("2B3C"), QStringLiteral("3C4D")}));

    dialog->choosePanel(QStringLiteral("2B3C"));
    part<QLineEdit>(dialog, "LibraryName")->setText(QStringLiteral("Магазин «Сфера»"));
    part<QLineEdit>(dialog, "LibraryAddress")->setText(QStringLiteral("Львов, пл. Рынок 1"));
    part<QLineEdit>(dialog, "LibraryContact")->setText(QStringLiteral("+380501234567"));
    part<QPlainTextEdit>(dialog, "LibraryNotes")->setPlainText(QStringLiteral("сирена на крыше"));
    click(dialog, "LibrarySave");
    QVERIFY(shell.dialogs.shown().isEmpty());
    const PanelDetails saved = *shell.library()->details(QStringLiteral("2B3C"));
    QCOMPARE(saved.name, QStringLiteral("Магазин «Сфера»"));
    QCOMPARE(saved.address, QStringLiteral("Львов, пл. Рынок 1"));
    QCOMPARE(saved.contact, QStringLiteral("+380501234567"));
    QCOMPARE(saved.notes, QStringLiteral("сирена на крыше"));
    QCOMPARE(column(dialog, "LibraryPanels", 1).at(1), QStringLiteral("Магазин «Сфера»"));

    struct Search {
        QString text;
        QStringList panels;
    };
    QLineEdit* search = part<QLineEdit>(dialog, "LibrarySearch");
    for (const Search& each : {Search{QStringLiteral("2b"), {QStringLiteral("1A2B"), QStringLiteral("2B3C")}},
                               Search{QStringLiteral("львов"), {QStringLiteral("2B3C")}},
                               Search{QStringLiteral("0501234"), {QStringLiteral("2B3C")}},
                               Search{QStringLiteral("КЛЮЧ"), {QStringLiteral("3C4D")}},
                               Search{QStringLiteral("склад"), {QStringLiteral("3C4D")}},
                               Search{QStringLiteral("нигде"), {}}}) {
        search->clear();
        // A character at a time, as typed (keyClicks types Latin-1 only).
        for (const QChar typed : each.text)
            search->insert(typed);
        QCOMPARE(column(dialog, "LibraryPanels", 0), each.panels);
    }
    // A panel chosen and still listed stays chosen, with its details.
    search->setText(QStringLiteral("3c"));
    dialog->choosePanel(QStringLiteral("3C4D"));
    search->setText(QStringLiteral("3C4"));
    QCOMPARE(part<QLineEdit>(dialog, "LibraryName")->text(), QStringLiteral("Склад"));

    // Closed and opened again, the dialog shows what was saved.
    dialog->close();
    QVERIFY(QTest::qWaitFor([&] { return !shell.window.libraryDialog(); }));
    dialog = shell.openLibrary();
    dialog->choosePanel(QStringLiteral("2B3C"));
    QCOMPARE(part<QPlainTextEdit>(dialog, "LibraryNotes")->toPlainText(), QStringLiteral("сирена на крыше"));
}

void LibraryWindowTest::reportTakesTheSiteFromTheLibrary()
{
    Shell shell;
    shell.readPanel();
    QVERIFY(!shell.library()->setDetails(Panel, {QStringLiteral("Аптека №3"), QStringLiteral("Днепр, пр. Мира 7"),
                                                 QStringLiteral("Ольга, +380671112233"), std::nullopt}));
    shell.item(QStringLiteral("ItemReport"))->trigger();
    QCOMPARE(shell.dialogs.texts().join('\n'), ReadDone);
    auto* report = shell.window.findChild<ReportDialog*>();
    QVERIFY(report);
    QCOMPARE(report->content().site.name, QStringLiteral("Аптека №3"));
    QCOMPARE(report->content().site.address, QStringLiteral("Днепр, пр. Мира 7"));
    QCOMPARE(report->content().site.contact, QStringLiteral("Ольга, +380671112233"));
}

void LibraryWindowTest::libraryThatCannotBeOpenedLeavesTheDialogUsable()
{
    Shell shell;
    shell.preferences.setValue(LibrarySettings::UrlKey, QStringLiteral("postgresql://ivan:secret@db.example/zq22"));
    LibraryDialog* dialog = shell.openLibrary();
    QVERIFY(dialog);
    QVERIFY(shell.dialogs.shown().isEmpty());
    QVERIFY(part<QLabel>(dialog, "LibraryWhere")->text().contains(QStringLiteral("не открыта")));
    QCOMPARE(column(dialog, "LibraryPanels", 0), QStringList());
    QVERIFY(!part<QPushButton>(dialog, "LibraryAddPages")->isEnabled());
    QVERIFY(part<QPushButton>(dialog, "LibrarySettings")->isEnabled());

    // Another library chosen, the dialog lists it.
    shell.preferences.setValue(LibrarySettings::UrlKey, shell.libraryPath());
    QVERIFY(shell.library()->addVersions({{panelImage(0x1A2B), VersionRecorder::here(Operation::Added, "a.q22", {})}}));
    dialog->reopen();
    QCOMPARE(column(dialog, "LibraryPanels", 0), QStringList{QStringLiteral("1A2B")});
}

void LibraryWindowTest::longListIsReadAsFarAsItIsLookedAt()
{
    Shell shell;
    constexpr int Panels = 2 * PanelListModel::Page + 50;
    QList<Library::NewVersion> versions;
    for (int panel = 1; panel <= Panels; ++panel)
        versions.append({panelImage(static_cast<quint16>(panel)), VersionRecorder::here(Operation::Added, "x.q22", {})});
    QVERIFY(shell.library()->addVersions(versions));
    LibraryDialog* dialog = shell.openLibrary();
    QTableView* list = part<QTableView>(dialog, "LibraryPanels");
    QCOMPARE(list->model()->rowCount(), PanelListModel::Page);

    // A panel beyond what was read is read on to and chosen.
    const QString late = QStringLiteral("%1").arg(PanelListModel::Page + 10, 4, 16, QLatin1Char('0')).toUpper();
    dialog->choosePanel(late);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->selectionModel()->selectedRows().constFirst().data().toString(), late);
    QCOMPARE(column(dialog, "LibraryHistory", 1), QStringList{QStringLiteral("добавлена")});

    // Scrolled to its end, the view reads the rest; each panel once, in order.
    list->scrollToBottom();
    while (list->model()->canFetchMore({}))
        list->scrollToBottom(), QCoreApplication::processEvents();
    const QStringList listed = column(dialog, "LibraryPanels", 0);
    QCOMPARE(listed.size(), Panels);
    QCOMPARE(listed.constFirst(), QStringLiteral("0001"));
    QCOMPARE(listed.constLast(), QStringLiteral("%1").arg(Panels, 4, 16, QLatin1Char('0')).toUpper());
    QVERIFY(std::is_sorted(listed.begin(), listed.end()));
}

QTEST_MAIN(LibraryWindowTest)
#include "tst_LibraryWindow.moc"
