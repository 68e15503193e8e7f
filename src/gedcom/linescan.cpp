#include "gedcom/linescan.h"

#include "gedcom/lines.h"
#include "gedcom/pathtree.h"

#include <optional>

namespace potomnik::reading {

LevelZero levelZeroKind(QByteArrayView line)
{
    if (line.size() < 2 || line[0] != '0') // a level 0 is written with zeros only
        return LevelZero::None;
    const SplitLine s = splitLine(line, true);
    const std::optional<long long> level = numericLevel(s.level);
    if (!level || *level != 0)
        return LevelZero::None;
    if (s.parts == 3 && is(s.value, "INDI"))
        return LevelZero::Person;
    if (s.parts == 3 && is(s.value, "FAM"))
        return LevelZero::Family;
    // Records the reader keeps, and any other record with a cross-reference
    // id (notes, submitters, repositories).
    const bool crossReference = s.tag.size() >= 2 && s.tag.front() == '@' && s.tag.back() == '@';
    if (s.parts == 3 && (crossReference || pathTree().recordNode(s.value) != NoNode))
        return LevelZero::OtherRecord;
    if (s.parts == 2 && s.tag.size() == 4 && qstrnicmp(s.tag.data(), "HEAD", 4) == 0)
        return LevelZero::Header;
    return LevelZero::Other;
}

} // namespace potomnik::reading
