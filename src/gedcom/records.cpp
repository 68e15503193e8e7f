/*
 * Feeds a visitor each PersonRecord field by name and as text, in declaration order, for callers
 * that list or compare all fields without naming them.
 */
#include "gedcom/records.h"

namespace potomnik {

void forEachPersonField(const PersonRecord &p,
                        const std::function<void(const char *, const QString &)> &visit)
{
    // Flags become "1" or "0", matching the 0/1 form the header promises.
    const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
// The macro stringizes its argument, so each visited name is exactly the member's name and cannot
// drift from it.
#define POTOMNIK_TEXT(f) visit(#f, p.f)
    // BookNumber is the only number, passed as decimal text; every other text field is passed
    // unchanged.
    visit("BookNumber", QString::number(p.BookNumber));
    POTOMNIK_TEXT(IndexKey);
    POTOMNIK_TEXT(IndexLabel);
    // HasNamesake keeps its declared place between IndexLabel and Id, so the visit order matches
    // the struct.
    visit("HasNamesake", flag(p.HasNamesake));
    POTOMNIK_TEXT(Id);
    POTOMNIK_TEXT(FirstName);
    POTOMNIK_TEXT(OtherNames);
    POTOMNIK_TEXT(Surname);
    POTOMNIK_TEXT(SecondSurname);
    POTOMNIK_TEXT(CoatOfArms);
    POTOMNIK_TEXT(NamePrefix);
    POTOMNIK_TEXT(Sex);
    POTOMNIK_TEXT(Show);
    POTOMNIK_TEXT(Occupation);
    POTOMNIK_TEXT(BirthDate);
    POTOMNIK_TEXT(BirthDateQualifier);
    POTOMNIK_TEXT(BirthPlace);
    POTOMNIK_TEXT(BirthSource);
    POTOMNIK_TEXT(BirthSourcePage);
    POTOMNIK_TEXT(ChristeningDate);
    POTOMNIK_TEXT(ChristeningDateQualifier);
    POTOMNIK_TEXT(ChristeningPlace);
    POTOMNIK_TEXT(ChristeningSource);
    POTOMNIK_TEXT(ChristeningSourcePage);
    POTOMNIK_TEXT(Priest);
    POTOMNIK_TEXT(Godfather);
    POTOMNIK_TEXT(Godmother);
    POTOMNIK_TEXT(ChristeningNote);
    POTOMNIK_TEXT(CommunionDate);
    POTOMNIK_TEXT(CommunionDateQualifier);
    POTOMNIK_TEXT(CommunionPlace);
    POTOMNIK_TEXT(CommunionNote);
    POTOMNIK_TEXT(Died);
    POTOMNIK_TEXT(DeathDate);
    POTOMNIK_TEXT(DeathDateQualifier);
    POTOMNIK_TEXT(DeathCause);
    POTOMNIK_TEXT(DeathCauseDescription);
    POTOMNIK_TEXT(DeathPlace);
    POTOMNIK_TEXT(DeathSource);
    POTOMNIK_TEXT(DeathSourcePage);
    POTOMNIK_TEXT(BurialDate);
    POTOMNIK_TEXT(BurialDateQualifier);
    POTOMNIK_TEXT(BurialPlace);
    POTOMNIK_TEXT(BurialSource);
    POTOMNIK_TEXT(BurialSourcePage);
    POTOMNIK_TEXT(BurialNote);
    POTOMNIK_TEXT(PositionX);
    POTOMNIK_TEXT(PositionY);
    POTOMNIK_TEXT(Contacts);
    POTOMNIK_TEXT(Note);
    POTOMNIK_TEXT(PictureIds);
    POTOMNIK_TEXT(Portrait);
    POTOMNIK_TEXT(SpouseFamilyId);
    POTOMNIK_TEXT(ChildFamilyId);
    // Described is the last declared field and the second flag, visited after ChildFamilyId.
    visit("Described", flag(p.Described));
#undef POTOMNIK_TEXT
}

} // namespace potomnik
