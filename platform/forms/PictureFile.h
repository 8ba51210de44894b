#pragma once
// A picture file opened by its name's bytes and read within bounds: its
// header first, then what the picture its header describes may take. A file
// that only begins like a picture (a 10 GB file after a JPEG header) reads as
// ended there, and costs no more than a picture would.

#include <QByteArray>
#include <QFile>
#include <QSize>

#include <limits>
#include <memory>

namespace forms {

class PictureFile : public QFile {
public:
    // A header with its metadata: photo editors write megabytes of it.
    static constexpr qint64 kHeaderBytes = 16 << 20;

    // Opens the file at `nativePath`, whose bytes need not be UTF-8. Raises
    // error 53 (File not found) when there is no such file or a folder has
    // its name, 70 (Permission denied) when it may not be read and 481
    // (Invalid picture) when it cannot be opened or is no regular file (a
    // FIFO, a device or a socket, which is never waited on).
    explicit PictureFile(const QByteArray& nativePath);
    // Opens a picture built into the program (a path that starts with ":");
    // raises error 53 when there is none of that name.
    explicit PictureFile(const QString& builtInPath);
    // The file at `path`, or the picture built into the program when `path`
    // starts with ":"; raises the errors above.
    static std::unique_ptr<PictureFile> Open(const QString& path);

    // Reads on to the end of a picture of `size` after the header: its pixels
    // uncompressed at four bytes each, more than any compressed picture needs.
    void AdmitPicture(QSize size);
    // Reads on to `bytes` from the file's start, and no further.
    void Admit(qint64 bytes);
    // The file's size, past any bound.
    qint64 Bytes() const { return mBytes; }
    // Reads as ended once the thread that reads has spent `seconds` of
    // processor time since the file was opened; counted on that thread, a
    // busy machine does not cut a picture short.
    void LimitTime(double seconds);

    qint64 size() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    bool OutOfTime() const;

    const double mOpened;
    double mSeconds = std::numeric_limits<double>::infinity();
    qint64 mBytes = 0;
    qint64 mLimit = kHeaderBytes;
};

} // namespace forms
