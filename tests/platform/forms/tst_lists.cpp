/*
 * Tests the file, folder and drive list controls, the common file dialog and the shape control
 * under Qt Test. Most tests build a throwaway folder tree or files with raw byte names. They then
 * drive a control through its setters or through simulated mouse and key input, and compare the
 * listed entries, event counts and error numbers with fixed expectations. RaisedNumber turns a
 * thrown vb::Error into its number, so a rejected setter can be checked without the exception
 * escaping. DriveDialog queues a zero-delay timer before the blocking show call, so the modal file
 * dialog can be inspected and closed from inside its own event loop.
 */
#include "ControlsTesting.h"
#include "Listed.h"

#include "forms/CommonDialog.h"
#include "forms/DirListBox.h"
#include "forms/DriveListBox.h"
#include "forms/FileListBox.h"
#include "forms/Shape.h"
#include "vb/Error.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QListView>
#include <QStorageInfo>
#include <QStyle>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// root: a.gif B.JPG c.Jpg D.bmp e.txt readme, sub1/{deep/, f.bmp}, Sub2/.
// The names sort differently with and without regard to case.
struct Tree {
    // QTemporaryDir deletes the folder and everything under it when the Tree is destroyed, so each
    // test starts from a fresh tree.
    QTemporaryDir dir;

    Tree()
    {
        // Folders are made first because sub1/f.bmp can only be created once sub1 exists; mkpath
        // of "sub1/deep" also creates sub1.
        for (const char* folder : {"sub1/deep", "Sub2"})
            QDir(dir.path()).mkpath(QLatin1String(folder));
        for (const char* file : {"a.gif", "B.JPG", "c.Jpg", "D.bmp", "e.txt", "readme", "sub1/f.bmp"}) {
            // Opening WriteOnly creates an empty file, and the QFile closes it when it leaves
            // scope; the result of open is not checked.
            QFile made(path(QLatin1String(file)));
            made.open(QIODevice::WriteOnly);
        }
    }

    // With no name this gives the root itself; otherwise the name is joined under the root, e.g.
    // path("sub1") gives "<root>/sub1".
    QString path(const QString& name = {}) const { return name.isEmpty() ? dir.path() : dir.filePath(name); }
};

// Reads List(i) for 0..ListCount()-1 in list order, so comparisons against it check order as well
// as content.
QStringList Entries(const forms::FileListBox& files)
{
    QStringList names;
    for (int i = 0; i < files.ListCount(); ++i)
        names << files.List(i);
    return names;
}

// Returns the number of a vb::Error thrown by the statement, or 0 when it returns normally;
// exceptions of any other type pass through.
int RaisedNumber(const std::function<void()>& statement)
{
    try {
        statement();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

// What the test saw of the file dialog, and what it did to it.
struct DialogSeen {
    // Filled from the dialog in one assignment, so all fields keep their defaults if no dialog
    // ever appeared.
    QStringList nameFilters;
    QString selectedFilter;
    QString title;
    bool modal = false;
    // Defaults to true so that a dialog that never showed fails the "not native" check in
    // dialogFilters, along with the modal check.
    bool native = true;
};

// Runs `show`; once its file dialog is up, records it, lets `act` choose and
// then accepts it (or rejects it when `accept` is false).
DialogSeen DriveDialog(const std::function<void()>& show, bool accept,
                       const std::function<void(QFileDialog&)>& act = {})
{
    DialogSeen seen;
    // show() below starts the dialog's modal loop, and that loop runs this queued lambda; the
    // captured references stay valid because show() has not yet returned.
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        // qWaitFor keeps processing events until the active modal widget is a QFileDialog, giving
        // up after its default timeout; if it gives up, nothing is closed here.
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }))
            return;
        // Recorded before act runs, so selectedFilter is the filter the dialog opened with, not
        // one that act picks.
        seen = {dialog->nameFilters(), dialog->selectedNameFilter(), dialog->windowTitle(), dialog->isModal(),
                !dialog->testOption(QFileDialog::DontUseNativeDialog)};
        if (act)
            act(*dialog);
        // QFileDialog's accept checks the name, as its Open or Save button does.
        QDialog& shown = *dialog;
        // Closing the dialog ends its modal loop, which lets show() return.
        if (accept)
            shown.accept();
        else
            shown.reject();
    });
    // Blocks until the timer lambda closes the dialog, so seen is filled by the time it is
    // returned.
    show();
    return seen;
}

} // namespace

// QTest runs each private slot as a test; each *_data slot supplies the rows for the test slot of
// the same name.
class TestLists : public QObject {
    Q_OBJECT

private slots:
    void fileListMatchesThePattern_data();
    void fileListMatchesThePattern();
    void patternsMatchAsTheShellMatches_data();
    void patternsMatchAsTheShellMatches();
    void filesSortByTheirLoweredText();
    void listsSeeTheirFolderChangedInOneTurn();
    void fileListIndexRaisesClick();
    void fileListUserClickRaisesClick();
    void fileListPathChange();
    void missingPathRaises76_data();
    void missingPathRaises76();

    void dirListShowsAncestorsThenSubfolders();
    void listsKeepTheSystemsBytes();
    void dirListShownHasFolderIcons_data();
    void dirListShownHasFolderIcons();
    void dirListDoubleClickOpens_data();
    void dirListDoubleClickOpens();
    void eachDriveKeepsItsFolder();

    void driveListHoldsTheRoot();
    void missingDriveRaises68_data();
    void missingDriveRaises68();

    void dialogFilters_data();
    void dialogFilters();
    void everyFileIsListed_data();
    void everyFileIsListed();
    void acceptedDialogGivesTheFile_data();
    void acceptedDialogGivesTheFile();
    void cancelledDialog_data();
    void cancelledDialog();

    void shapeDrawsItsOutline_data();
    void shapeDrawsItsOutline();
};

void TestLists::fileListMatchesThePattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("one kind, any case") << "*.jpg" << QStringList{"B.JPG", "c.Jpg"};
    QTest::newRow("three kinds") << "*.jpg; *.BMP ;*.gif" << QStringList{"a.gif", "B.JPG", "c.Jpg", "D.bmp"};
    QTest::newRow("every file") << "*.*" << QStringList{"a.gif", "B.JPG", "c.Jpg", "D.bmp", "e.txt", "readme"};
    QTest::newRow("one character each") << "?.?MP;??.*" << QStringList{"D.bmp"};
    QTest::newRow("none") << "*.png" << QStringList{};
}

// Setting the same pattern twice must raise PatternChange once, clear any selection, leave
// FileName empty and raise no Click.
void TestLists::fileListMatchesThePattern()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, files);
    Tree tree;
    forms::Form form;
    forms::FileListBox list(&form);
    list.SetPath(tree.path());
    // Starting from a pattern that matches nothing makes the first SetPattern(pattern) below a
    // real change, whatever the control started with.
    list.SetPattern(QStringLiteral("*.none"));
    int patternChanges = 0;
    int clicks = 0;
    list.PatternChange = [&] { ++patternChanges; };
    list.Click = [&] { ++clicks; };

    list.SetPattern(pattern);
    list.SetPattern(pattern);

    QCOMPARE(list.Pattern(), pattern);
    QCOMPARE(Entries(list), files);
    // Reading one past the last entry gives an empty string rather than raising.
    QCOMPARE(list.List(list.ListCount()), QString());
    QCOMPARE(list.ListIndex(), -1);
    QCOMPARE(list.FileName(), QString());
    QCOMPARE(patternChanges, 1);
    QCOMPARE(clicks, 0);
}

// Matching ignores case ("*.gif" takes ab.GIF) and needs the whole name ("*.gif" skips b.gif.txt).
// "*a*e*" must backtrack past the first 'a'. A name matched by two patterns ("**.jpeg" and
// "x?jpeg") is listed once. Under "*", Cafe.gif sorts before café.gif because the lowered 'e'
// (0x65) is below 'é' (0xE9).
void TestLists::patternsMatchAsTheShellMatches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("files");
    const QString cafe = QStringLiteral("caf\u00e9.gif");
    QTest::newRow("a suffix, any case") << "*.gif" << QStringList{"a.gif", "ab.GIF", "Cafe.gif", cafe};
    QTest::newRow("a star each side") << "*b*" << QStringList{"ab.GIF", "b.gif.txt"};
    QTest::newRow("stars that go back") << "*a*e*" << QStringList{"Cafe.gif"};
    QTest::newRow("a star before the end") << "*.GIF.*" << QStringList{"b.gif.txt"};
    QTest::newRow("no star") << "noext" << QStringList{"noext"};
    QTest::newRow("one character") << "?.gif" << QStringList{"a.gif"};
    QTest::newRow("two stars, a character") << "**.jpeg;x?jpeg" << QStringList{"x.jpeg"};
    QTest::newRow("brackets") << "[ab]*.gif" << QStringList{"a.gif", "ab.GIF"};
    QTest::newRow("a name that is not ASCII") << "caf*.gif" << QStringList{"Cafe.gif", cafe};
    QTest::newRow("every name") << "*"
                                << QStringList{"a.gif", "ab.GIF", "b.gif.txt", "Cafe.gif", cafe, "noext", "x.jpeg"};
}

void TestLists::patternsMatchAsTheShellMatches()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    // Each name is decoded as UTF-8 before it is joined to the folder, so the accented name
    // reaches the file system as UTF-8 bytes.
    for (const char* name : {"a.gif", "ab.GIF", "b.gif.txt", "Cafe.gif", "caf\u00e9.gif", "noext", "x.jpeg"}) {
        QFile made(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    forms::Form form;
    // The pattern is given to the constructor here rather than through SetPattern, and the path is
    // set afterwards.
    forms::FileListBox list(&form, pattern);
    list.SetPath(dir.path());

    QCOMPARE(Entries(list), files);
}

// By the names' text lowered, UTF-16 unit by unit, then by their bytes.
void TestLists::filesSortByTheirLoweredText()
{
    QTemporaryDir dir;
    // The root as the system's bytes, so names that are not valid UTF-8 can be appended and
    // created through POSIX calls.
    const QByteArray root = QFile::encodeName(dir.path());
    // U+1F600 is two UTF-16 units below U+FF41; \xfe and \xff both show as U+FFFD.
    const QList<QByteArray> sorted{
        "A.gif",    "a.gif",   "b.gif", "Z.gif", "\xc3\x84.gif", "\xf0\x9f\x98\x80.gif", "\xef\xbd\x81.gif",
        "\xfe.gif", "\xff.gif"};
    // Removed here: QTemporaryDir finds no file by a name that is not UTF-8.
    const auto cleanUp = qScopeGuard([&] {
        for (const QByteArray& name : sorted)
            ::unlink((root + '/' + name).constData());
    });
    // Created in reverse order, so a listing that merely kept creation order could not pass by
    // chance.
    for (qsizetype i = sorted.size() - 1; i >= 0; --i)
        QVERIFY(::close(::open((root + '/' + sorted[i]).constData(), O_WRONLY | O_CREAT, 0600)) == 0);
    forms::Form form;
    forms::FileListBox files(&form);
    // SetNativePath takes raw bytes, and NativeFilePath must hand back each exact name even where
    // two names show the same U+FFFD text.
    files.SetNativePath(root);

    QCOMPARE(files.ListCount(), sorted.size());
    for (int i = 0; i < sorted.size(); ++i) {
        QCOMPARE(files.NativeFilePath(i), root + '/' + sorted[i]);
        QCOMPARE(files.List(i), QString::fromUtf8(sorted[i]));
    }
}

// Both lists show what the folder holds when they read it, also when it
// changed after the other list read it in the same turn of the event loop.
void TestLists::listsSeeTheirFolderChangedInOneTurn()
{
    Tree tree;
    // The tree's last change in a clock tick before the lists read it.
    QTest::qWait(20);
    forms::Form form;
    forms::DirListBox folders(&form);
    forms::FileListBox files(&form, QStringLiteral("*.gif"));
    // The folder list reads the tree first, then the tree is changed in the same turn, so the file
    // list must read the folder again rather than reuse what was seen.
    folders.SetPath(tree.path());

    QVERIFY(QFile(tree.path(QStringLiteral("a.gif"))).remove());
    QFile made(tree.path(QStringLiteral("new.gif")));
    QVERIFY(made.open(QIODevice::WriteOnly));
    files.SetPath(tree.path());
    // a.gif was removed and new.gif made after the folder list's read, so only new.gif may show.
    QCOMPARE(Entries(files), QStringList{"new.gif"});

    QVERIFY(QDir(tree.path()).mkdir(QStringLiteral("Sub3")));
    // Changing the pattern makes the file list read the folder again, so the removal of a.gif and
    // the new file both show.
    files.SetPattern(QStringLiteral("*.*"));
    // Leaving for sub1 and coming back forces a new read of the root, which must now hold Sub3;
    // sorted by lowered text it follows sub1 and Sub2, at index 2.
    folders.SetPath(tree.path(QStringLiteral("sub1")));
    folders.SetPath(tree.path());
    QCOMPARE(folders.ListCount(), 3);
    QCOMPARE(folders.List(2), tree.path(QStringLiteral("Sub3")));
    QCOMPARE(Entries(files), (QStringList{"B.JPG", "c.Jpg", "D.bmp", "e.txt", "new.gif", "readme"}));
}

// Setting ListIndex raises Click every time, even for an unchanged index, and -1 clears the
// selection without a Click. With the six root files, index 5 is readme. 6 and -2 are out of range
// and raise ErrInvalidProperty without a Click or a change of index.
void TestLists::fileListIndexRaisesClick()
{
    Tree tree;
    forms::Form form;
    forms::FileListBox list(&form);
    list.SetPath(tree.path());
    QStringList clicked;
    list.Click = [&] { clicked << list.FileName(); };

    list.SetListIndex(1);
    list.SetListIndex(1);
    list.SetListIndex(-1);
    QCOMPARE(list.FileName(), QString());
    list.SetListIndex(5);

    QCOMPARE(clicked, (QStringList{"B.JPG", "B.JPG", "readme"}));
    QCOMPARE(list.ListIndex(), 5);
    QCOMPARE(RaisedNumber([&] { list.SetListIndex(6); }), int(vb::ErrInvalidProperty));
    QCOMPARE(RaisedNumber([&] { list.SetListIndex(-2); }), int(vb::ErrInvalidProperty));
    QCOMPARE(clicked.size(), 3);
}

void TestLists::fileListUserClickRaisesClick()
{
    Tree tree;
    forms::Form form;
    forms::FileListBox list(&form);
    // The form is shown and exposed below, so the view has real geometry for visualItemRect to
    // return.
    list.Move(150, 150, 3000, 2400);
    list.SetPath(tree.path());
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList clicked;
    list.Click = [&] { clicked << list.FileName(); };

    // Row 2 is c.Jpg in lowered-text order; a real mouse click must raise Click once and select
    // that row.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());

    QCOMPARE(clicked, QStringList{"c.Jpg"});
    QCOMPARE(list.ListIndex(), 2);
}

void TestLists::fileListPathChange()
{
    Tree tree;
    forms::Form form;
    forms::FileListBox list(&form);
    list.SetPath(tree.path());
    // A selection is made first so that resetting it to -1 on the path change can be seen.
    list.SetListIndex(0);
    int pathChanges = 0;
    list.PathChange = [&] { ++pathChanges; };

    list.SetPath(tree.path(QStringLiteral("sub1")));
    // "sub1/deep/.." cleans to sub1, the path already set, so it must not raise a second
    // PathChange.
    list.SetPath(tree.path(QStringLiteral("sub1/deep/..")));

    QCOMPARE(list.Path(), tree.path(QStringLiteral("sub1")));
    QCOMPARE(Entries(list), QStringList{"f.bmp"});
    QCOMPARE(list.ListIndex(), -1);
    QCOMPARE(pathChanges, 1);
}

void TestLists::missingPathRaises76_data()
{
    QTest::addColumn<bool>("folderList");
    QTest::addColumn<QString>("path");
    // The rows cover a missing name and a file named as a folder, for the folder list, and a
    // missing name and an empty string for the file list.
    QTest::newRow("folder list, missing folder") << true << "missing";
    QTest::newRow("folder list, a file") << true << "e.txt";
    QTest::newRow("file list, missing folder") << false << "missing";
    QTest::newRow("file list, empty") << false << "";
}

void TestLists::missingPathRaises76()
{
    QFETCH(bool, folderList);
    QFETCH(QString, path);
    Tree tree;
    // An empty path is passed as it is, because tree.path("") would return the root instead.
    const QString asked = path.isEmpty() ? path : tree.path(path);
    forms::Form form;
    forms::DirListBox folders(&form);
    forms::FileListBox files(&form);
    folders.SetPath(tree.path());
    files.SetPath(tree.path());
    int changes = 0;
    folders.Change = [&] { ++changes; };
    files.PathChange = [&] { ++changes; };

    // Both branches of the conditional are void calls; whichever list is tested must raise
    // ErrPathNotFound, keep its old path and raise no change event.
    const int raised = RaisedNumber([&] { folderList ? folders.SetPath(asked) : files.SetPath(asked); });

    QCOMPARE(raised, int(vb::ErrPathNotFound));
    QCOMPARE(folderList ? folders.Path() : files.Path(), tree.path());
    QCOMPARE(changes, 0);
}

void TestLists::dirListShowsAncestorsThenSubfolders()
{
    Tree tree;
    forms::Form form;
    forms::DirListBox folders(&form);
    // A new folder list starts on the process's current directory.
    QCOMPARE(folders.Path(), QDir::currentPath());
    int changes = 0;
    folders.Change = [&] { ++changes; };

    folders.SetPath(tree.path());
    // A trailing slash names the same folder, so only the first SetPath raises Change.
    folders.SetPath(tree.path() + QStringLiteral("/"));

    QCOMPARE(changes, 1);
    QCOMPARE(folders.ListIndex(), -1);
    // ListCount counts only subfolders. Index -1 is the open folder, and lower indexes walk up its
    // ancestors. For a root "/tmp/x" depth is 2, so List(-2) is "/tmp", List(-3) (-depth-1) is
    // "/", and List(-4) is empty.
    QCOMPARE(folders.ListCount(), 2);
    QCOMPARE(folders.List(0), tree.path(QStringLiteral("sub1")));
    QCOMPARE(folders.List(1), tree.path(QStringLiteral("Sub2")));
    QCOMPARE(folders.List(2), QString());
    QCOMPARE(folders.List(-1), tree.path());
    QCOMPARE(folders.List(-2), QFileInfo(tree.path()).absolutePath());
    const int depth = int(tree.path().count(QLatin1Char('/')));
    QCOMPARE(folders.List(-depth - 1), QStringLiteral("/"));
    QCOMPARE(folders.List(-depth - 2), QString());
}

// Names that are not UTF-8 are listed with their undecodable bytes replaced
// and kept as the system gives them; what QDir leaves out stays out.
void TestLists::listsKeepTheSystemsBytes()
{
    Tree tree;
    const QByteArray root = QFile::encodeName(tree.path());
    // A lone \xe9 or \xff byte is not valid UTF-8, so these names cannot round-trip through
    // QString.
    const QByteArray folder = root + "/caf\xe9", file = root + "/\xff.gif";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    QVERIFY(::close(::open(file.constData(), O_WRONLY | O_CREAT, 0600)) == 0);
    // Hidden, a FIFO, a link to a file, a dangling link.
    for (const char* hidden : {"/.hidden.gif", "/.hidden"})
        QVERIFY(::close(::open((root + hidden).constData(), O_WRONLY | O_CREAT, 0600)) == 0);
    QCOMPARE(::mkdir((root + "/.cache").constData(), 0700), 0);
    QCOMPARE(::mkfifo((root + "/pipe.gif").constData(), 0600), 0);
    QCOMPARE(::symlink("a.gif", (root + "/link.gif").constData()), 0);
    QCOMPARE(::symlink("gone.gif", (root + "/dangling.gif").constData()), 0);
    // Only the non-UTF-8 entries need manual removal; QTemporaryDir can delete the rest.
    const auto cleanUp = qScopeGuard([&] {
        ::unlink(file.constData());
        ::rmdir(folder.constData());
    });

    forms::Form form;
    forms::FileListBox files(&form);
    files.SetPattern(QStringLiteral("*.gif"));
    files.SetNativePath(root);
    QCOMPARE(files.Path(), tree.path());
    // Kept: a.gif and the link to it. Left out: the hidden files, the FIFO and the dangling link.
    // The \xff name shows as U+FFFD and sorts last by its lowered text.
    QCOMPARE(Entries(files), (QStringList{"a.gif", "link.gif", QStringLiteral("\ufffd.gif")}));
    QCOMPARE(files.NativeFilePath(2), file);
    // An index past the last entry gives an empty byte array.
    QCOMPARE(files.NativeFilePath(3), QByteArray());

    forms::DirListBox folders(&form);
    folders.Move(150, 150, 3000, 6000);
    folders.SetPath(tree.path());
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(folders.ListCount(), 3);
    QCOMPARE(folders.List(0), tree.path(QStringLiteral("caf\ufffd")));
    // Opened by its bytes: an empty folder, under the one above.
    folders.setCurrentRow(folders.count() - 3);
    QVERIFY(folders.currentItem()->text().endsWith(QStringLiteral("caf\ufffd")));
    folders.scrollToItem(folders.currentItem());
    const QRect entry = folders.visualItemRect(folders.currentItem());
    QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, entry.center());
    // The double-click opens the folder by its stored bytes, not by the U+FFFD text, so NativePath
    // equals the bytes that mkdir used.
    QCOMPARE(folders.NativePath(), folder);
    QCOMPARE(folders.Path(), tree.path(QStringLiteral("caf\ufffd")));
    QCOMPARE(folders.ListCount(), 0);
    QCOMPARE(folders.List(-2), tree.path());
    files.SetPattern(QStringLiteral("*.*"));
    // Passing NativePath on lets the file list open a folder whose shown name could not be encoded
    // back to its bytes.
    files.SetNativePath(folders.NativePath());
    QCOMPARE(files.ListCount(), 0);
}

void TestLists::dirListShownHasFolderIcons_data()
{
    QTest::addColumn<bool>("openedWhileShown");
    // Both orders are tested, so icons must be right whether the rows are filled before or after
    // the list is shown.
    QTest::newRow("opened, then shown") << false;
    QTest::newRow("shown, then opened") << true;
}

void TestLists::dirListShownHasFolderIcons()
{
    QFETCH(bool, openedWhileShown);
    Tree tree;
    forms::Form form;
    forms::DirListBox folders(&form);
    folders.Move(150, 150, 3000, 6000);
    if (!openedWhileShown)
        folders.SetPath(tree.path());
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (openedWhileShown)
        folders.SetPath(tree.path());

    const QIcon opened = folders.style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = folders.style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The style must offer two different icons, or the comparison below could not tell open rows
    // from closed ones.
    QVERIFY(opened.cacheKey() != closed.cacheKey());
    // Icons are compared by their rendered 16-pixel images, since a matching icon may be a
    // different QIcon object.
    const auto looks = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    // Widget rows beyond ListCount are the ancestor and open-folder rows shown above the
    // subfolders; they must show the open icon and the subfolders the closed one.
    const int openRows = folders.count() - folders.ListCount();
    QCOMPARE(folders.ListCount(), 2);
    for (int row = 0; row < folders.count(); ++row)
        QCOMPARE(looks(folders.item(row)->icon()), looks(row < openRows ? opened : closed));
}

void TestLists::dirListDoubleClickOpens_data()
{
    // The index uses List numbering: 0 is the first subfolder (deep), -2 is the parent of sub1 and
    // -1 is sub1 itself, which must raise no Change.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("changes");
    QTest::newRow("subfolder") << 0 << "deep" << 1;
    QTest::newRow("parent") << -2 << ".." << 1;
    QTest::newRow("the open folder") << -1 << "" << 0;
}

void TestLists::dirListDoubleClickOpens()
{
    QFETCH(int, index);
    QFETCH(QString, opened);
    QFETCH(int, changes);
    Tree tree;
    forms::Form form;
    forms::DirListBox folders(&form);
    folders.Move(150, 150, 3000, 6000);
    folders.SetPath(tree.path(QStringLiteral("sub1")));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int openRows = folders.count() - folders.ListCount();
    // Adding openRows maps a List index to a widget row; e.g. -1 becomes openRows - 1, the open
    // folder's own row.
    const QPoint entry = folders.visualItemRect(folders.item(index + openRows)).center();
    // cleanPath turns "sub1/" into sub1 and "sub1/.." into the root.
    const QString expected = QDir::cleanPath(tree.path(QStringLiteral("sub1/") + opened));
    int raised = 0;
    QString pathSeen;
    folders.Change = [&] {
        ++raised;
        // Recorded inside the handler to check that Path is already updated when Change fires.
        pathSeen = folders.Path();
    };

    QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {}, entry);

    QCOMPARE(raised, changes);
    QCOMPARE(folders.Path(), expected);
    if (changes)
        QCOMPARE(pathSeen, expected);
    QCOMPARE(folders.List(-1), expected);
    QCOMPARE(folders.ListIndex(), -1);
}

void TestLists::eachDriveKeepsItsFolder()
{
    Tree tree;
    // The root of the mount that holds the temporary tree.
    const QString drive = QStorageInfo(tree.path()).rootPath();
    forms::Form form;
    forms::DirListBox folders(&form);
    forms::DirListBox other(&form);
    folders.SetPath(tree.path(QStringLiteral("sub1")));
    // The drive's root stands for the folder it was left on, in any list.
    other.SetPath(drive);
    QCOMPARE(other.Path(), tree.path(QStringLiteral("sub1")));
    // A vanished folder is left behind for the root itself.
    folders.SetPath(tree.path(QStringLiteral("sub1/deep")));
    QVERIFY(QDir(tree.path(QStringLiteral("sub1/deep"))).removeRecursively());
    other.SetPath(drive);
    // cleanPath drops a trailing slash but leaves "/" as it is, so the root compares equal in
    // either form.
    QCOMPARE(other.Path(), QDir::cleanPath(drive));
    // The entry of the vanished folder, opened: refreshed and reported.
    folders.SetPath(tree.path());
    QVERIFY(QDir(tree.path(QStringLiteral("Sub2"))).removeRecursively());
    folders.Move(150, 150, 3000, 6000);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int notFound = 0;
    int changes = 0;
    folders.PathNotFound = [&] { ++notFound; };
    folders.Change = [&] { ++changes; };
    const int openRows = folders.count() - folders.ListCount();
    // The list was read before Sub2 was deleted, so its entry is still there to double-click.
    QCOMPARE(folders.List(1), tree.path(QStringLiteral("Sub2")));
    QTest::mouseDClick(folders.viewport(), Qt::LeftButton, {},
                       folders.visualItemRect(folders.item(1 + openRows)).center());
    // Opening the vanished entry raises PathNotFound once and no Change, keeps the root open and
    // reads it again, leaving only sub1.
    QCOMPARE(notFound, 1);
    QCOMPARE(changes, 0);
    QCOMPARE(folders.Path(), tree.path());
    QCOMPARE(folders.ListCount(), 1);
}

void TestLists::driveListHoldsTheRoot()
{
    forms::Form form;
    forms::DriveListBox drives(&form);
    // The list starts on the root of the mount holding the current directory, and "/" is always
    // its first entry.
    QCOMPARE(drives.Drive(), QStorageInfo(QDir::currentPath()).rootPath());
    QVERIFY(drives.ListCount() >= 1);
    QCOMPARE(drives.List(0), QStringLiteral("/"));
    const bool startedElsewhere = drives.Drive() != QStringLiteral("/");
    int changes = 0;
    drives.Change = [&] { ++changes; };

    drives.SetDrive(QStringLiteral("/"));
    drives.SetDrive(QStringLiteral("/"));

    QCOMPARE(drives.Drive(), QStringLiteral("/"));
    QCOMPARE(drives.ListIndex(), 0);
    // Selecting "/" twice raises Change only if the list did not already start there, and at most
    // once.
    QCOMPARE(changes, startedElsewhere ? 1 : 0);
}

void TestLists::missingDriveRaises68_data()
{
    QTest::addColumn<QString>("drive");
    QTest::newRow("not mounted") << "/no/such/mount";
    // An existing folder that is not itself a drive root must also be rejected.
    QTest::newRow("a folder on a drive") << QCoreApplication::applicationDirPath();
    QTest::newRow("empty") << "";
}

void TestLists::missingDriveRaises68()
{
    QFETCH(QString, drive);
    forms::Form form;
    forms::DriveListBox drives(&form);
    const QString before = drives.Drive();
    int changes = 0;
    drives.Change = [&] { ++changes; };

    // Each rejected drive raises ErrDeviceUnavailable and leaves Drive and the change count as
    // they were.
    QCOMPARE(RaisedNumber([&] { drives.SetDrive(drive); }), int(vb::ErrDeviceUnavailable));
    QCOMPARE(drives.Drive(), before);
    QCOMPARE(changes, 0);
}

void TestLists::dialogFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::addColumn<int>("selected");
    // The Filter string alternates description and pattern, split on '|'. A description with no
    // parentheses gets its patterns appended, joined by spaces; a written "(*.bmp;*.jpg)" is
    // rewritten with a space. FilterIndex counts from 1, so 2 selects entry 1, and 0 or an
    // out-of-range 3 falls back to the first entry.
    QTest::newRow("patterns in the descriptions")
        << "Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg" << 2 << QStringList{"Bitmap (*.bmp)", "JPEG (*.jpg)"} << 1;
    QTest::newRow("several patterns, none shown")
        << "Pictures|*.bmp;*.jpg|All files|*.*" << 1 << QStringList{"Pictures (*.bmp *.jpg)", "All files (*.*)"} << 0;
    QTest::newRow("several patterns, shown as written") << "Pictures (*.bmp;*.jpg)|*.bmp;*.jpg|GIF|*.gif" << 2
                                                        << QStringList{"Pictures (*.bmp *.jpg)", "GIF (*.gif)"} << 1;
    QTest::newRow("every file, shown in the description")
        << "Image Files (*.*)|*.*" << 1 << QStringList{"Image Files (*.*)"} << 0;
    QTest::newRow("index out of range") << "Bitmap|*.bmp|JPEG|*.jpg" << 3
                                        << QStringList{"Bitmap (*.bmp)", "JPEG (*.jpg)"} << 0;
    QTest::newRow("index 0") << "Bitmap|*.bmp|JPEG|*.jpg" << 0 << QStringList{"Bitmap (*.bmp)", "JPEG (*.jpg)"} << 0;
}

void TestLists::dialogFilters()
{
    QFETCH(QString, filter);
    QFETCH(int, filterIndex);
    QFETCH(QStringList, nameFilters);
    QFETCH(int, selected);
    forms::Form form;
    forms::CommonDialog dialog(&form);
    dialog.SetFilter(filter);
    dialog.SetFilterIndex(filterIndex);
    dialog.SetDialogTitle(QStringLiteral("Choose a picture"));

    // The dialog is rejected; only what it showed when it opened matters here.
    const DialogSeen seen = DriveDialog([&] { dialog.ShowOpen(); }, false);

    // The conversion is checked on its own too, and it must agree with what the dialog showed.
    QCOMPARE(forms::NameFilters(filter), nameFilters);
    QCOMPARE(seen.nameFilters, nameFilters);
    QCOMPARE(seen.selectedFilter, nameFilters.value(selected));
    QCOMPARE(seen.title, QStringLiteral("Choose a picture"));
    QVERIFY(seen.modal);
    // The dialog is Qt's widget dialog rather than a native one; that is also what lets
    // DriveDialog find it as the active modal widget.
    QVERIFY(!seen.native);
}

void TestLists::everyFileIsListed_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("keyDowns"); // in the type box, as the user moves to a filter
    QTest::addColumn<QString>("shown");
    QTest::newRow("shown first") << "Image Files (*.*)|*.*" << 0 << "Image Files (*.*)";
    QTest::newRow("chosen in the type box") << "Bitmap (*.bmp)|*.bmp|Image Files (*.*)|*.*" << 1 << "Image Files (*.*)";
    QTest::newRow("chosen, then another, then it again")
        << "Image Files (*.*)|*.*|Bitmap (*.bmp)|*.bmp" << 2 << "Image Files (*.*)";
}

void TestLists::everyFileIsListed()
{
    QFETCH(QString, filter);
    QFETCH(int, keyDowns);
    QFETCH(QString, shown);
    Tree tree;
    forms::Form form;
    forms::CommonDialog dialog(&form);
    dialog.SetFilter(filter);
    dialog.SetFileName(tree.path(QStringLiteral("D.bmp")));
    QStringList listed;
    QString typeShown;

    DriveDialog([&] { dialog.ShowOpen(); }, false,
                [&](QFileDialog& shownDialog) {
                    // These are child object names inside QFileDialog's widget layout; if either
                    // is missing, typeShown stays empty and the comparison below fails.
                    const auto* view = shownDialog.findChild<QListView*>(QStringLiteral("listView"));
                    auto* types = shownDialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                    if (!view || !types)
                        return;
                    for (int i = 0; i < keyDowns; ++i) {
                        // Each press moves to the next type, and Home wraps to the first: with two
                        // filters and keyDowns 2, Down goes 0→1 and Home goes 1→0.
                        const int to = (types->currentIndex() + 1) % types->count();
                        QTest::keyClick(types, to == 0 ? Qt::Key_Home : Qt::Key_Down);
                    }
                    typeShown = types->currentText();
                    const auto names = [&] { return NamesListed(*view); };
                    // The folder is read in the background; the chosen file shows first.
                    if (QTest::qWaitFor([&] { return names().contains(QStringLiteral("e.txt")); }))
                        listed = names();
                });

    QCOMPARE(typeShown, shown);
    // "*.*" must list readme, which has no dot, and the sub1 folder as well as the matching files.
    for (const char* name : {"readme", "e.txt", "D.bmp", "sub1"})
        QVERIFY2(listed.contains(QLatin1String(name)), qPrintable(listed.join(QLatin1Char(','))));
}

void TestLists::acceptedDialogGivesTheFile_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("name");
    QTest::newRow("open an existing file") << false << "D.bmp";
    QTest::newRow("save as a new file") << true << "new.jpg";
}

void TestLists::acceptedDialogGivesTheFile()
{
    QFETCH(bool, save);
    QFETCH(QString, name);
    Tree tree;
    forms::Form form;
    forms::CommonDialog dialog(&form);
    dialog.SetFilter(QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif"));
    // The existing-file flag is set in both rows, so the save row checks that a new name is still
    // accepted for saving.
    dialog.SetFlags(forms::cdlOFNFileMustExist);
    dialog.SetCancelError(true);
    dialog.SetFileName(tree.path(name));

    DriveDialog([&] { save ? dialog.ShowSave() : dialog.ShowOpen(); }, true,
                [](QFileDialog& shown) { shown.selectNameFilter(QStringLiteral("JPEG (*.jpg)")); });

    QCOMPARE(dialog.FileName(), tree.path(name));
    QCOMPARE(dialog.FilterIndex(), 2);
}

void TestLists::cancelledDialog_data()
{
    QTest::addColumn<bool>("cancelError");
    QTest::addColumn<int>("raised");
    QTest::newRow("quietly") << false << 0;
    // With CancelError, cancelling must raise cdlCancel; without it, cancelling must return
    // quietly.
    QTest::newRow("with CancelError") << true << int(forms::cdlCancel);
}

void TestLists::cancelledDialog()
{
    QFETCH(bool, cancelError);
    QFETCH(int, raised);
    Tree tree;
    forms::Form form;
    forms::CommonDialog dialog(&form);
    dialog.SetFilter(QStringLiteral("Bitmap (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg"));
    dialog.SetFilterIndex(2);
    dialog.SetCancelError(cancelError);
    dialog.SetFileName(tree.path(QStringLiteral("D.bmp")));
    int caught = 0;

    // RaisedNumber sits inside the show callback, so a cancel error is caught before DriveDialog
    // returns.
    DriveDialog([&] { caught = RaisedNumber([&] { dialog.ShowSave(); }); }, false);

    QCOMPARE(caught, raised);
    // A cancelled dialog leaves FileName and FilterIndex as they were set before it opened.
    QCOMPARE(dialog.FileName(), tree.path(QStringLiteral("D.bmp")));
    QCOMPARE(dialog.FilterIndex(), 2);
}

void TestLists::shapeDrawsItsOutline_data()
{
    QTest::addColumn<int>("borderStyle");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<bool>("outlined");
    // Border style 0 draws no outline, so the edge pixels must stay the white fill.
    QTest::newRow("solid") << int(forms::vbBSSolid) << 1 << true;
    QTest::newRow("thick inside") << int(forms::vbBSInsideSolid) << 3 << true;
    QTest::newRow("transparent") << 0 << 1 << false;
}

void TestLists::shapeDrawsItsOutline()
{
    QFETCH(int, borderStyle);
    QFETCH(int, borderWidth);
    QFETCH(bool, outlined);
    forms::Form form;
    forms::ShapeControl shape(&form);
    shape.Move(150, 150, 600, 450);
    shape.SetBorderStyle(borderStyle);
    shape.SetBorderWidth(borderWidth);
    // Width and Height read back the values passed to Move.
    QCOMPARE(shape.Width(), 600.0);
    QCOMPARE(shape.Height(), 450.0);
    QImage drawn(shape.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);

    // Only DrawChildren is passed, not DrawWindowBackground, so no background is painted and every
    // pixel the shape leaves alone keeps the white fill.
    shape.render(&drawn, {}, {}, QWidget::DrawChildren);

    const QRgb border = outlined ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    QCOMPARE(drawn.pixel(0, 0), border);
    // Column borderWidth - 1 must be border and column borderWidth plain white, so the outline is
    // exactly borderWidth pixels thick inside the widget's bounds.
    QCOMPARE(drawn.pixel(borderWidth - 1, drawn.height() / 2), border);
    QCOMPARE(drawn.pixel(drawn.width() - borderWidth, drawn.height() - 1), border);
    QCOMPARE(drawn.pixel(borderWidth, drawn.height() / 2), qRgb(255, 255, 255));
    // The shape lets mouse events pass through to whatever lies under it.
    QVERIFY(shape.testAttribute(Qt::WA_TransparentForMouseEvents));
    // Both setters reject these values with ErrInvalidProperty.
    QCOMPARE(RaisedNumber([&] { shape.SetShape(3); }), int(vb::ErrInvalidProperty));
    QCOMPARE(RaisedNumber([&] { shape.SetBorderStyle(7); }), int(vb::ErrInvalidProperty));
}

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
