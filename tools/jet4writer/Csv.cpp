/*
 * Splits CSV text into records of string fields and notes the line each record starts on. parse
 * builds a Parser over the text, which skips a leading UTF-8 byte order mark and then reads
 * records until the input is used up. Each record reads fields one after another, choosing quoted
 * or plain parsing from the field's first character, and stops at a line break or the end of the
 * text. The parser holds only a position and a line counter, and each malformed construct throws
 * ParseError with a line number.
 */
#include "Csv.h"

namespace csv {

ParseError::ParseError(std::size_t line, const std::string& message)
    : std::runtime_error(message)
    , line_(line)
{
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Parser {
public:
    explicit Parser(std::string_view text)
        : text_(text)
    {
        // Starting past the mark keeps its three bytes out of the first field.
        if (text_.starts_with(kByteOrderMark))
            pos_ = kByteOrderMark.size();
    }

    std::vector<Record> records()
    {
        std::vector<Record> result;
        while (!atEnd())
            result.push_back(record());
        return result;
    }

private:
    bool atEnd() const { return pos_ == text_.size(); }
    char peek() const { return text_[pos_]; }
    char take() { return text_[pos_++]; }

    Record record()
    {
        Record result{line_, {}};
        for (;;) {
            result.fields.push_back(peek() == '"' ? quotedField() : plainField());
            if (atEnd())
                return result;
            // Any field end other than a comma is CR or LF, because both field readers stop only
            // at a field end or at the end of the text.
            if (take() != ',') {
                finishLineBreak();
                return result;
            }
        }
    }

    // The last character taken was CR or LF.
    void finishLineBreak()
    {
        // A CR must be followed by an LF, while a bare LF is accepted alone. For "a\r\nb", record
        // takes the CR, this takes the LF, and line_ becomes 2.
        if (text_[pos_ - 1] == '\r' && (atEnd() || take() != '\n'))
            throw ParseError(line_, "carriage return without a line feed");
        ++line_;
    }

    std::string plainField()
    {
        const std::size_t start = pos_;
        while (!atEnd() && !isFieldEnd(peek())) {
            if (take() == '"')
                throw ParseError(line_, "double quote inside a field that does not start with one");
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    std::string quotedField()
    {
        // An unclosed field is reported at the line where it opened, since line_ moves on with
        // each LF inside the quotes.
        const std::size_t startLine = line_;
        std::string value;
        take();
        for (;;) {
            if (atEnd())
                throw ParseError(startLine, "quoted field is not closed");
            const char c = take();
            if (c == '"') {
                // A doubled quote, as in "a""b", keeps one quote and reading goes on; a single
                // quote closes the field.
                if (atEnd() || peek() != '"')
                    break;
                take();
            } else if (c == '\n') {
                ++line_;
            }
            value += c;
        }
        if (!atEnd() && !isFieldEnd(peek()))
            throw ParseError(line_, "text after the closing double quote of a field");
        return value;
    }

    static bool isFieldEnd(char c) { return c == ',' || c == '\r' || c == '\n'; }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

} // namespace

std::vector<Record> parse(std::string_view text) { return Parser(text).records(); }

} // namespace csv
