// Arbitrary bytes for the problem-file reader. Whatever it reads must leave the set
// within its 22 entries, and a set read whole must be written and read back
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
    const problemfile::ReadResult read = problemfile::parse(bytes);
    if (read.count) {
        check(*read.count >= problemfile::lowestCount && *read.count <= problemfile::highestCount);
        check(read.texts.size() <= *read.count + 1);
        if (!read.error)
            check(read.texts.size() == *read.count + 1);
        else
            check(read.texts.size() == read.error->index);
    } else {
        check(read.error && read.texts.isEmpty());
    }

    ProblemSet set = filledSet();
    problemfile::store(read, set);
    check(set.lastIndex >= problemfile::lowestCount && set.lastIndex <= problemfile::highestCount);
    if (read.error)
        return 0;

    const problemfile::Encoded written = problemfile::encode(set);
    check(!written.error);
    ProblemSet again = filledSet();
    const problemfile::ReadResult reread = problemfile::parse(written.bytes);
    check(!reread.error);
    problemfile::store(reread, again);
    check(again.lastIndex == set.lastIndex);
    for (size_t i = 0; i < size_t(ProblemSet::size); ++i) {
        const bool inFile = int(i) <= set.lastIndex;
        check(again.texts[i] == (inFile ? problemfile::withoutQuotes(set.texts[i]) : set.texts[i]));
    }
    check(problemfile::encode(again).bytes == written.bytes);
    return 0;
}
