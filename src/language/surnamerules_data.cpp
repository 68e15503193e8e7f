// The built-in surname endings: 89 rows, tested in this order; the first row
// whose ending ends the surname and whose sex is the person's applies. Its
// genitive or accusative ending replaces the matched one. Feminine forms of
// consonant endings stay undeclined.
//
// Rows 75 ("ra" for women) and 80 ("ga" for women) repeat the sex and ending of
// rows 53 and 21 and are never applied; they stay so that the dictionary editor
// shows the table as it always was.

#include "language/declension.h"

namespace potomnik {

namespace {

constexpr BuiltInNameRow surnameRules[] = {
    {u"M", u"ski", u"skiego", u"skiego"}, // 0
    {u"K", u"ska", u"skiej", u"ską"}, // 1
    {u"M", u"cki", u"ckiego", u"ckiego"}, // 2
    {u"K", u"cka", u"ckiej", u"cką"}, // 3
    {u"M", u"dzki", u"dzkiego", u"dzkiego"}, // 4
    {u"K", u"dzka", u"dzkiej", u"dzką"}, // 5
    {u"M", u"ak", u"aka", u"aka"}, // 6
    {u"K", u"ak", u"ak", u"ak"}, // 7
    {u"M", u"ek", u"ka", u"ka"}, // 8
    {u"K", u"ek", u"ek", u"ek"}, // 9
    {u"M", u"yk", u"yka", u"yka"}, // 10
    {u"K", u"yk", u"yk", u"yk"}, // 11
    {u"M", u"us", u"usa", u"usa"}, // 12
    {u"K", u"us", u"us", u"us"}, // 13
    {u"M", u"ol", u"ola", u"ola"}, // 14
    {u"K", u"ol", u"ol", u"ol"}, // 15
    {u"M", u"la", u"li", u"lę"}, // 16
    {u"K", u"la", u"li", u"lę"}, // 17
    {u"M", u"el", u"ela", u"ela"}, // 18
    {u"K", u"el", u"el", u"el"}, // 19
    {u"M", u"ga", u"gi", u"gę"}, // 20
    {u"K", u"ga", u"gi", u"gę"}, // 21
    {u"M", u"ik", u"ika", u"ika"}, // 22
    {u"K", u"ik", u"ik", u"ik"}, // 23
    {u"M", u"icz", u"icza", u"icza"}, // 24
    {u"K", u"icz", u"icz", u"icz"}, // 25
    {u"M", u"ka", u"ki", u"kę"}, // 26
    {u"K", u"ka", u"ki", u"kę"}, // 27
    {u"M", u"ba", u"by", u"bę"}, // 28
    {u"K", u"ba", u"by", u"bę"}, // 29
    {u"M", u"za", u"zy", u"zę"}, // 30
    {u"K", u"za", u"zy", u"zę"}, // 31
    {u"M", u"yn", u"yna", u"yna"}, // 32
    {u"K", u"yn", u"yn", u"yn"}, // 33
    {u"M", u"yń", u"ynia", u"ynia"}, // 34
    {u"K", u"yń", u"yń", u"yń"}, // 35
    {u"M", u"ny", u"nego", u"nego"}, // 36
    {u"K", u"ny", u"nej", u"ną"}, // 37
    {u"M", u"na", u"ny", u"nę"}, // 38: a man's surname in -na declines as a noun (Wrona)
    {u"K", u"na", u"nej", u"ną"}, // 39
    {u"M", u"da", u"dy", u"dę"}, // 40
    {u"K", u"da", u"dy", u"dę"}, // 41
    {u"M", u"sz", u"sza", u"sza"}, // 42
    {u"K", u"sz", u"sz", u"sz"}, // 43
    {u"M", u"er", u"era", u"era"}, // 44
    {u"K", u"er", u"er", u"er"}, // 45
    {u"M", u"ca", u"cy", u"cę"}, // 46
    {u"K", u"ca", u"cy", u"cę"}, // 47
    {u"M", u"oś", u"osia", u"osia"}, // 48
    {u"K", u"oś", u"osi", u"osię"}, // 49
    {u"M", u"al", u"ala", u"ala"}, // 50
    {u"K", u"al", u"al", u"al"}, // 51
    {u"M", u"ra", u"ry", u"rę"}, // 52
    {u"K", u"ra", u"ry", u"rę"}, // 53
    {u"M", u"wa", u"wy", u"wę"}, // 54
    {u"K", u"wa", u"wy", u"wę"}, // 55
    {u"M", u"or", u"ora", u"ora"}, // 56
    {u"K", u"or", u"or", u"or"}, // 57
    {u"M", u"at", u"ata", u"ata"}, // 58
    {u"K", u"at", u"at", u"at"}, // 59
    {u"M", u"ła", u"ły", u"łę"}, // 60
    {u"K", u"ła", u"ły", u"łę"}, // 61
    {u"M", u"ień", u"nia", u"nia"}, // 62
    {u"K", u"ień", u"ień", u"ień"}, // 63
    {u"M", u"yc", u"yca", u"yca"}, // 64
    {u"K", u"yc", u"yc", u"yc"}, // 65
    {u"M", u"ąc", u"ąca", u"ąca"}, // 66
    {u"K", u"ąc", u"ąc", u"ąc"}, // 67
    {u"M", u"is", u"isa", u"isa"}, // 68
    {u"K", u"is", u"is", u"is"}, // 69
    {u"M", u"ta", u"ty", u"tę"}, // 70
    {u"K", u"ta", u"ty", u"tę"}, // 71
    {u"M", u"ed", u"eda", u"eda"}, // 72
    {u"K", u"ed", u"ed", u"ed"}, // 73
    {u"M", u"ry", u"rego", u"rego"}, // 74
    {u"K", u"ra", u"rej", u"rą"}, // 75
    {u"M", u"ar", u"ara", u"ara"}, // 76
    {u"K", u"ar", u"ar", u"ar"}, // 77
    {u"M", u"ot", u"ota", u"ota"}, // 78
    {u"K", u"ot", u"ot", u"ot"}, // 79
    {u"K", u"ga", u"gi", u"gę"}, // 80
    {u"M", u"oń", u"onia", u"onia"}, // 81
    {u"K", u"oń", u"oń", u"oń"}, // 82
    {u"M", u"an", u"ana", u"ana"}, // 83
    {u"K", u"an", u"an", u"an"}, // 84
    {u"M", u"ych", u"ycha", u"ycha"}, // 85
    {u"K", u"ych", u"ych", u"ych"}, // 86
    {u"M", u"nt", u"nta", u"nta"}, // 87
    {u"K", u"nt", u"nt", u"nt"}, // 88
};

static_assert(std::size(surnameRules) == 89);

} // namespace

std::span<const BuiltInNameRow> builtInSurnameRuleRows()
{
    return surnameRules;
}

} // namespace potomnik
