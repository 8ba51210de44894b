#include "FileListBox.h"
#include "FolderNames.h"

#include "vb/Error.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cwctype>
#include <fnmatch.h>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace forms {

namespace {

constexpr int NativeNameRole = Qt::UserRole;

std::string_view View(QByteArrayView bytes) { return {bytes.constData(), size_t(bytes.size())}; }

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

// The wildcards of a pattern, matched as the shell matches them, without
// regard to case; no pattern is compiled.
class Wildcards {
public:
    explicit Wildcards(const QString& pattern)
    {
        for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString wildcard = part.trimmed();
            // The classic "*.*" also matches names without a dot.
            const QByteArray text = QFile::encodeName(wildcard == QLatin1String("*.*") ? QStringLiteral("*")
                                                                                       : wildcard);
            mWildcards.append({text, IsPlain(text)});
        }
        for (int c = 0; c < 128; ++c)
            mFolded[c] = std::towlower(wint_t(c));
    }

    // `name` ends with a NUL, as fnmatch needs.
    bool matchedBy(QByteArrayView name, bool ascii) const
    {
        return std::any_of(mWildcards.begin(), mWildcards.end(), [&](const Wildcard& wildcard) {
            return ascii && wildcard.plain ? matchesAscii(View(wildcard.text), View(name))
                                           : fnmatch(wildcard.text.constData(), name.constData(), FNM_CASEFOLD) == 0;
        });
    }

private:
    // ASCII, and no brackets or escapes: only '*' and '?' are special.
    static bool IsPlain(const QByteArray& wildcard)
    {
        return IsAscii(View(wildcard)) && !wildcard.contains('[') && !wildcard.contains('\\');
    }

    bool same(char wildcard, char name) const
    {
        return wildcard == '?' || mFolded[uchar(wildcard)] == mFolded[uchar(name)];
    }

    // As fnmatch matches an ASCII name, folding each character as it does,
    // without its conversion of both to wide characters, which costs many
    // times the match. What follows the last star matches the name's end
    // character for character, and is tried first: most names fail there.
    bool matchesAscii(std::string_view wildcard, std::string_view name) const
    {
        const auto same = [this](char w, char n) { return this->same(w, n); };
        const size_t lastStar = wildcard.rfind('*');
        if (lastStar == std::string_view::npos)
            return std::equal(wildcard.begin(), wildcard.end(), name.begin(), name.end(), same);
        const std::string_view tail = wildcard.substr(lastStar + 1);
        if (name.size() < tail.size() || !std::equal(tail.begin(), tail.end(), name.end() - tail.size(), same))
            return false;
        return matchesStars(wildcard.substr(0, lastStar + 1), name.substr(0, name.size() - tail.size()));
    }

    // Each star takes as little as lets the rest match.
    bool matchesStars(std::string_view wildcard, std::string_view name) const
    {
        size_t w = 0, n = 0;
        size_t afterStar = std::string_view::npos, starTook = 0;
        while (n < name.size()) {
            if (w < wildcard.size() && wildcard[w] == '*') {
                afterStar = ++w;
                starTook = n;
            } else if (w < wildcard.size() && same(wildcard[w], name[n])) {
                ++w;
                ++n;
            } else if (afterStar != std::string_view::npos) {
                w = afterStar;
                n = ++starTook;
            } else {
                return false;
            }
        }
        return wildcard.find_first_not_of('*', w) == std::string_view::npos;
    }

    struct Wildcard {
        QByteArray text;
        bool plain;
    };
    QList<Wildcard> mWildcards;
    std::array<wint_t, 128> mFolded;
};

} // namespace

FileListBox::FileListBox(QWidget* container, const QString& pattern)
    : QListWidget(container)
    , FocusControl(this)
    , mPath(QDir::currentPath())
    , mNativePath(QFile::encodeName(mPath))
    , mPattern(pattern)
{
    // Laid out from the first entry's size: a folder of many files shows at once.
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            raiseClick();
    });
    fill();
}

void FileListBox::SetPath(const QString& path)
{
    if (path.isEmpty())
        vb::Raise(vb::ErrPathNotFound);
    SetNativePath(QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(path))));
}

void FileListBox::SetNativePath(const QByteArray& path)
{
    struct stat folder;
    if (path.isEmpty() || ::stat(path.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        vb::Raise(vb::ErrPathNotFound);
    if (path == mNativePath)
        return;
    mNativePath = path;
    mPath = QString::fromUtf8(path);
    fill();
    if (PathChange)
        PathChange();
}

void FileListBox::SetPattern(const QString& pattern)
{
    if (pattern == mPattern)
        return;
    mPattern = pattern;
    fill();
    if (PatternChange)
        PatternChange();
}

QString FileListBox::FileName() const { return List(currentRow()); }

QString FileListBox::List(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

QByteArray FileListBox::NativeFilePath(int index) const
{
    const QListWidgetItem* entry = item(index);
    if (!entry)
        return {};
    const QByteArray separator = mNativePath.endsWith('/') ? QByteArray() : QByteArray("/");
    const QVariant native = entry->data(NativeNameRole);
    return mNativePath + separator + (native.isValid() ? native.toByteArray() : entry->text().toUtf8());
}

void FileListBox::SetListIndex(int index)
{
    if (index < -1 || index >= count())
        vb::Raise(vb::ErrInvalidProperty);
    {
        const QSignalBlocker quiet(this);
        setCurrentRow(index);
    }
    if (index >= 0)
        raiseClick();
}

void FileListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    focusArrived();
}

void FileListBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    focusLeft(*event);
}

void FileListBox::fill()
{
    const QSignalBlocker quiet(this);
    clear();
    const Wildcards wildcards(mPattern);
    // Undecodable bytes are shown replaced; the few entries whose text does
    // not give their name back keep its bytes. The entries are added at once.
    QStringList shown;
    QList<std::pair<int, QByteArray>> undecodable;
    const PackedNames files = FolderNames(mNativePath).files;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QByteArrayView file = files[i];
        const bool ascii = IsAscii(View(file));
        if (!wildcards.matchedBy(file, ascii))
            continue;
        shown << (ascii ? QString::fromLatin1(file) : QString::fromUtf8(file));
        if (!ascii && QByteArrayView(shown.last().toUtf8()) != file)
            undecodable.append({int(shown.size()) - 1, file.toByteArray()});
    }
    addItems(shown);
    for (const auto& [row, file] : undecodable)
        item(row)->setData(NativeNameRole, file);
    // Set rather than left: the view would choose the first file on focus.
    setCurrentRow(-1);
}

void FileListBox::raiseClick()
{
    if (Click)
        Click();
}

} // namespace forms
