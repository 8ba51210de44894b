/*
 * Decodes the strip's pictures on worker threads while this thread stays free. Fill checks each
 * file on disk, keeps the unchanged ones' thumbnails, reads the others' headers here and queues
 * their decodes. Each slot's future gets a watcher whose finished signal runs HandOut, which
 * passes the finished pictures on in slot order.
 */
#include "StripPictures.h"

#include "ScaledPicture.h"
#include "Thumbnails.h"
#include "vb/Error.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <sys/stat.h>

namespace viewer {

namespace {

// Runs on a worker. An error becomes an empty picture, so a decode that is not cancelled ends with
// a result.
QImage Decode(const QByteArray& path, QSize box)
{
    try {
        return LoadScaledPicture(path, box).picture;
    } catch (const vb::Error&) {
        return QImage(); // a slot whose picture went bad stays empty
    }
}

bool SameFile(const auto& a, const auto& b)
{
    return a.path == b.path && a.bytes == b.bytes && a.modified == b.modified;
}

} // namespace

StripPictures::StripPictures(QSize box)
    : mBox(box)
{
    static_assert(std::tuple_size_v<decltype(mWatchers)> == SlotCount);
    for (QFutureWatcher<QImage>& watcher : mWatchers)
        connect(&watcher, &QFutureWatcherBase::finished, this, &StripPictures::HandOut);
}

StripPictures::~StripPictures()
{
    for (Slot& slot : mSlots)
        slot.thumbnail.picture.cancel();
}

std::vector<StripPictures::Thumbnail> StripPictures::Fill(const QList<QByteArray>& paths)
{
    // The old slots are taken out so that each reused one can be erased and the ones left over are
    // cancelled. A path listed twice takes the old picture only once and is read again the second
    // time.
    std::vector<Slot> before = std::exchange(mSlots, {});
    for (const QByteArray& path : paths) {
        Slot slot = FileOf(path);
        const auto kept = std::find_if(before.begin(), before.end(), [&](const Slot& b) { return SameFile(b, slot); });
        if (kept != before.end()) {
            slot.thumbnail = kept->thumbnail;
            before.erase(kept);
        } else {
            slot.thumbnail = Read(path);
        }
        // A picture that is already finished, such as a kept one that is done or a failed header's
        // empty one, goes back in Fill's result. It is marked given, so HandOut never passes it to
        // Arrived.
        slot.given = slot.thumbnail.ready = slot.thumbnail.picture.isFinished();
        mSlots.push_back(std::move(slot));
    }
    // A decode not yet started never runs; one under way is left to end.
    for (Slot& dropped : before)
        dropped.thumbnail.picture.cancel();
    std::vector<Thumbnail> thumbnails;
    for (size_t s = 0; s < mWatchers.size(); ++s) {
        const bool filled = s < mSlots.size();
        mWatchers[s].setFuture(filled ? mSlots[s].thumbnail.picture : QFuture<QImage>());
        if (filled)
            thumbnails.push_back(mSlots[s].thumbnail);
    }
    return thumbnails;
}

QImage StripPictures::Awaited(const QFuture<QImage>& picture)
{
    // waitForFinished is not const, so a copy of the handle, which shares the same computation, is
    // the one waited on.
    QFuture<QImage> waited = picture;
    waited.waitForFinished();
    // A cancelled decode has no result and gives an empty picture.
    return waited.resultCount() > 0 ? waited.result() : QImage();
}

StripPictures::Slot StripPictures::FileOf(const QByteArray& path)
{
    struct stat file;
    // When stat fails, bytes and time stay -1, so the same missing path matches its slot from the
    // fill before.
    if (::stat(path.constData(), &file) != 0)
        return {.path = path, .thumbnail = {}};
    // For example, 2 seconds and 5 nanoseconds give 2000000005.
    const qint64 modified = qint64(file.st_mtim.tv_sec) * 1'000'000'000 + file.st_mtim.tv_nsec;
    return {.path = path, .bytes = qint64(file.st_size), .modified = modified, .thumbnail = {}};
}

StripPictures::Thumbnail StripPictures::Read(const QByteArray& path)
{
    try {
        const QSize size = PictureSize(path);
        return {size, QtConcurrent::run(&Decode, path, mBox)};
    } catch (const vb::Error&) {
        return {QSize(), QtFuture::makeReadyFuture(QImage())};
    }
}

void StripPictures::HandOut()
{
    for (Slot& slot : mSlots) {
        // A later slot waits until every slot above it has finished.
        if (!slot.thumbnail.picture.isFinished())
            return;
        if (!std::exchange(slot.given, true) && Arrived)
            Arrived(int(&slot - mSlots.data()), Awaited(slot.thumbnail.picture));
    }
}

} // namespace viewer
