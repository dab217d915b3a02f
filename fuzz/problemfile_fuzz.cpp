// Arbitrary bytes for the problem-file reader. A file is read whole or not at all:
// a failure gives only where the reading stopped, a success a count within the 22
// entries and one text for each. A set read whole must be written and read back
// unchanged but for double quotes, which are written full-width.
#include "problems/problemfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

void check(bool condition)
{
    if (!condition)
        std::abort();
}

ProblemSet filledSet()
{
    ProblemSet set;
    set.lastIndex = 5;
    for (QString &text : set.texts)
        text = QStringLiteral("old");
    return set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Result<problemfile::ProblemTexts> read = problemfile::parse(bytes);
    if (!read) {
        // A reading that stopped at a text names it; one that ended before any text
        // (an empty file) or failed at the count names none.
        const Error &error = read.error();
        if (error.kind == Error::Kind::NotText)
            check(error.index >= 0 && error.index <= problemfile::highestCount);
        else if (error.kind == Error::Kind::EndsEarly)
            check(error.index >= -1 && error.index <= problemfile::highestCount);
        else
            check(error.index == -1);
        return 0;
    }
    check(read->lastIndex >= problemfile::lowestCount
        && read->lastIndex <= problemfile::highestCount);
    check(read->texts.size() == read->lastIndex + 1);

    ProblemSet set = filledSet();
    problemfile::store(*read, set);
    check(set.lastIndex == read->lastIndex);

    const Result<QByteArray> written = problemfile::encode(set);
    check(written.has_value());
    const Result<problemfile::ProblemTexts> reread = problemfile::parse(*written);
    check(reread.has_value());
    ProblemSet again = filledSet();
    problemfile::store(*reread, again);
    check(again.lastIndex == set.lastIndex);
    for (size_t i = 0; i < size_t(ProblemSet::size); ++i) {
        const bool inFile = int(i) <= set.lastIndex;
        check(again.texts[i] == (inFile ? problemfile::withoutQuotes(set.texts[i]) : set.texts[i]));
    }
    const Result<QByteArray> rewritten = problemfile::encode(again);
    check(rewritten.has_value() && *rewritten == *written);
    return 0;
}
