// The RTF escape of user text, unit by unit.

#include "book/textcoding.h"

#include <gtest/gtest.h>

using namespace potomnik;
using namespace Qt::StringLiterals;

namespace {

// What one code unit becomes, written out plainly.
QString expectedEscape(char16_t c)
{
    if (c >= 128)
        return u"\\u"_s + QString::number(c >= 32768 ? int(c) - 65536 : int(c)) + u"\\'3f"_s;
    if (c == u'\\' || c == u'{' || c == u'}')
        return u'\\' + QString(QChar(c));
    if (c == u'\t')
        return u"\\tab "_s;
    // Checked one unit at a time. A CR LF pair becomes a single \line, as the Texts cases show.
    if (c == u'\r' || c == u'\n')
        return u"\\line "_s;
    // All other control units, and 127, are dropped.
    if (c < 32 || c == 127)
        return {};
    return QString(QChar(c));
}

TEST(KodujRTF, EveryCodeUnit)
{
    for (int u = 0; u < 65536; ++u) {
        const QString one = QString(QChar(char16_t(u)));
        // Each unit sits between a and b, so an escape that swallowed a neighbour fails. ASSERT
        // stops at the first failing unit.
        ASSERT_EQ(KodujRTF(u"a"_s + one + u"b"_s), u"a"_s + expectedEscape(char16_t(u)) + u"b"_s)
            << "unit " << u;
    }
}

TEST(KodujRTF, Texts)
{
    const struct {
        QString text;
        QString rtf;
    } cases[] = {
        {u"Nałęcz"_s, u"Na\\u322\\'3f\\u281\\'3fcz"_s},
        {u"{a}\\b"_s, u"\\{a\\}\\\\b"_s},
        {u"x\r\ny\rz\nw"_s, u"x\\line y\\line z\\line w"_s},
        {u"\r\n\r\n"_s, u"\\line \\line "_s},
        {u"\U0001F600"_s, u"\\u-10179\\'3f\\u-8704\\'3f"_s}, // a surrogate pair
        {u"plain text"_s, u"plain text"_s},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KodujRTF(c.text), c.rtf) << c.text.toStdString();
}

} // namespace
