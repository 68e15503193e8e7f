// The rules of the tag paths: what each known path does with its line, for
// persons, families and the other records.

#include "gedcom/linereader.h"

#include <QList>
#include <QStringView>

using namespace Qt::StringLiterals;

namespace potomnik::reading {

void Reader::dateRule(QByteArrayView v, QString &qualifier, QString &date)
{
    QByteArrayView rest;
    const QString found = dateQualifier(v, &rest);
    if (!found.isEmpty())
        qualifier = found;
    date = normalisedDate(rest);
}

namespace {

void deathDateRule(Reader &r, QByteArrayView v)
{
    PersonRecord &p = r.person();
    QString normalised;
    r.dateRule(v, p.DeathDateQualifier, normalised);
    QByteArrayView rest;
    dateQualifier(v, &rest);
    if (is(rest, "?"))
        p.Died = u"Y"_s;
    else
        p.DeathDate = normalised;
}

QString resolvedPictureIds(const QString &ids)
{
    QString out;
    for (QStringView part : QStringView(ids).split(u',')) {
        QString piece = trimSpaces(part).toString();
        if (piece.startsWith(u'@'))
            piece = piece.size() >= 2 ? piece.sliced(1, piece.size() - 2) : QString();
        out += piece;
        out += u',';
    }
    return out;
}

void splitPosition(QByteArrayView v, QString &x, QString &y)
{
    const QString s = text(v);
    const QList<QStringView> parts = QStringView(s).split(u',');
    x = parts.value(0).toString();
    y = parts.size() > 1 ? parts[1].toString() : QString();
}

} // namespace

#define RULE(body) [](Reader &r, QByteArrayView v) { body; }
#define P r.person()
#define F r.family()

PathTree::PathTree()
{
    m_recordOf.insert(add("INDI"), RecordType::Person);
    m_recordOf.insert(add("FAM"), RecordType::Family);
    m_recordOf.insert(add("Marriage"), RecordType::Marriage);
    m_recordOf.insert(add("Picture"), RecordType::Picture);
    m_recordOf.insert(add("OBJE"), RecordType::MultimediaObject);
    m_recordOf.insert(add("PLAC"), RecordType::Place);
    m_recordOf.insert(add("SOUR"), RecordType::Source);

    // Persons.
    onValue({"INDI->NAME"}, RULE(r.nameRule(v)));
    onValue({"INDI->NAME->GIVN"}, RULE(if (P.FirstName.isEmpty()) P.FirstName = r.shared(v)));
    onValue({"INDI->NAME->MIDDLE"}, RULE(if (P.OtherNames.isEmpty()) P.OtherNames = r.shared(v)));
    onValue({"INDI->NAME->SURN"}, RULE(if (P.Surname.isEmpty()) P.Surname = r.shared(v)));
    onValue({"INDI->NAME->LAST2"}, RULE(if (P.SecondSurname.isEmpty()) P.SecondSurname = r.shared(v)));
    onValue({"INDI->NAME->NPFX"}, RULE(if (P.NamePrefix.isEmpty()) P.NamePrefix = r.shared(v)));
    onValue({"INDI->NAME->TYPE"}, RULE(r.maidenRule(v)));
    onValue({"INDI->OBJE"}, RULE(if (P.Portrait.isEmpty()) P.Portrait = withoutAt(v)));
    onValue({"INDI->PICTURES"}, RULE(P.PictureIds = text(v)));
    onValue({"INDI->PICTURES->CONC"}, RULE(P.PictureIds += text(v)));
    onValue({"INDI->PICTURES->PRIMARY"}, RULE(P.Portrait = withoutAt(v);
                                               P.PictureIds = resolvedPictureIds(P.PictureIds)));
    onValue({"INDI->CONTACTS"}, RULE(P.Contacts = text(v)));
    onValue({"INDI->POSITION"}, RULE(splitPosition(v, P.PositionX, P.PositionY)));
    onValue({"INDI->SEX"}, RULE(P.Sex = r.shared(v)));
    onValue({"INDI->POKAZ"}, RULE(P.Show = r.shared(v)));
    onValue({"INDI->OCCU"}, RULE(P.Occupation = r.shared(v)));
    onValue({"INDI->BIRT->DATE"}, RULE(r.dateRule(v, P.BirthDateQualifier, P.BirthDate)));
    onValue({"INDI->BIRT->SOURCE", "INDI->BIRT->SOUR"}, RULE(P.BirthSource = r.sharedWithoutAt(v)));
    onValue({"INDI->BIRT->SOUR->PAGE"}, RULE(P.BirthSourcePage = text(v)));
    onValue({"INDI->BIRT->PLAC", "INDI->BIRT->PLACE"},
            RULE(P.BirthPlace = is(v, "???") ? QString() : r.shared(v)));
    onValue({"INDI->BIRT->PLAC->CONC", "INDI->BIRT->PLACE->CONC"}, RULE(P.BirthPlace += text(v)));
    onValue({"INDI->BIRT->BAPTISM->DATE", "INDI->BAPM->DATE", "INDI->CHR->DATE"},
            RULE(r.dateRule(v, P.ChristeningDateQualifier, P.ChristeningDate)));
    onValue({"INDI->BIRT->BAPTISM->SOURCE", "INDI->BIRT->BAPTISM->SOUR", "INDI->BAPM->SOURCE",
             "INDI->BAPM->SOUR", "INDI->CHR->SOURCE", "INDI->CHR->SOUR"},
            RULE(P.ChristeningSource = r.sharedWithoutAt(v)));
    onValue({"INDI->BIRT->BAPTISM->SOUR->PAGE", "INDI->BAPM->SOUR->PAGE", "INDI->CHR->SOUR->PAGE"},
            RULE(P.ChristeningSourcePage = text(v)));
    onValue({"INDI->BIRT->BAPTISM->PLAC", "INDI->BAPM->PLAC", "INDI->CHR->PLAC"},
            RULE(P.ChristeningPlace = r.shared(v)));
    onValue({"INDI->BIRT->BAPTISM->PLAC->CONC", "INDI->BAPM->PLAC->CONC", "INDI->CHR->PLAC->CONC"},
            RULE(P.ChristeningPlace += text(v)));
    onValue({"INDI->BIRT->BAPTISM->PRIEST", "INDI->BIRT->BAPTISM->OFFICIATOR", "INDI->BAPM->PRIEST",
             "INDI->CHR->PRIEST"},
            RULE(P.Priest = r.shared(v)));
    onValue({"INDI->BIRT->BAPTISM->GODFATHER"}, RULE(P.Godfather = r.shared(v)));
    onValue({"INDI->BIRT->BAPTISM->GODMOTHER"}, RULE(P.Godmother = r.shared(v)));
    onValue({"INDI->BAPM->NOTE"}, RULE(P.ChristeningNote = text(v)));
    onValue({"INDI->BAPM->NOTE->CONC"}, RULE(P.ChristeningNote += text(v)));
    onValue({"INDI->BAPM->NOTE->CONT"}, RULE(appendLine(P.ChristeningNote, v)));
    onValue({"INDI->FCOM->DATE"}, RULE(r.dateRule(v, P.CommunionDateQualifier, P.CommunionDate)));
    onValue({"INDI->FCOM->PLAC"}, RULE(P.CommunionPlace = r.shared(v)));
    onValue({"INDI->FCOM->PLAC->CONC"}, RULE(P.CommunionPlace += text(v)));
    onValue({"INDI->FCOM->NOTE"}, RULE(P.CommunionNote = text(v)));
    onValue({"INDI->FCOM->NOTE->CONC"}, RULE(P.CommunionNote += text(v)));
    onValue({"INDI->FCOM->NOTE->CONT"}, RULE(appendLine(P.CommunionNote, v)));
    onValue({"INDI->DEAT"}, RULE(P.Died = r.shared(v)));
    onValue({"INDI->DEAT->DATE"}, RULE(deathDateRule(r, v)));
    onValue({"INDI->DEAT->SOURCE", "INDI->DEAT->SOUR"}, RULE(P.DeathSource = r.sharedWithoutAt(v)));
    onValue({"INDI->DEAT->SOUR->PAGE"}, RULE(P.DeathSourcePage = text(v)));
    onValue({"INDI->DEAT->CAUSE"}, RULE(P.DeathCause = r.shared(v)));
    onValue({"INDI->DEAT->CAUSE->DESCRIPTION"}, RULE(P.DeathCauseDescription = text(v)));
    onValue({"INDI->DEAT->PLAC", "INDI->DEAT->PLACE"}, RULE(P.DeathPlace = r.shared(v)));
    onValue({"INDI->DEAT->PLAC->CONC", "INDI->DEAT->PLACE->CONC"}, RULE(P.DeathPlace += text(v)));
    onValue({"INDI->DEAT->DISPOSITION->PLAC", "INDI->BURI->PLAC"}, RULE(P.BurialPlace = r.shared(v)));
    onValue({"INDI->DEAT->DISPOSITION->PLAC->CONC", "INDI->BURI->PLAC->CONC"},
            RULE(P.BurialPlace += text(v)));
    onValue({"INDI->BURI->DATE"}, RULE(r.dateRule(v, P.BurialDateQualifier, P.BurialDate)));
    onValue({"INDI->BURI->SOURCE", "INDI->BURI->SOUR"}, RULE(P.BurialSource = r.sharedWithoutAt(v)));
    onValue({"INDI->BURI->SOUR->PAGE"}, RULE(P.BurialSourcePage = text(v)));
    onValue({"INDI->BURI->NOTE"}, RULE(P.BurialNote = text(v)));
    onValue({"INDI->BURI->NOTE->CONC"}, RULE(P.BurialNote += text(v)));
    onValue({"INDI->BURI->NOTE->CONT"}, RULE(appendLine(P.BurialNote, v)));
    onValue({"INDI->NOTE"}, RULE(P.Note = text(v)));
    onValue({"INDI->NOTE->CONC"}, RULE(P.Note += text(v)));
    onValue({"INDI->NOTE->CONT"}, RULE(appendLine(P.Note, v)));
    onValue({"INDI->FAMS"}, RULE(P.SpouseFamilyId = text(v)));
    onValue({"INDI->FAMC"}, RULE(P.ChildFamilyId = text(v)));
    onBare("INDI->DEAT", [](Reader &r, int) { r.person().Died = u"Y"_s; });
    onBare("INDI->OBJE", [](Reader &r, int level) { r.personMultimediaScan(level); });

    // Families.
    onValue({"FAM->LABEL"}, RULE(F.Label = text(v)));
    onValue({"FAM->POSITION->TOP->LEFT"}, RULE(splitPosition(v, F.TopLeftX, F.TopLeftY)));
    onValue({"FAM->POSITION->TOP->RIGHT"}, RULE(splitPosition(v, F.TopRightX, F.TopRightY)));
    onValue({"FAM->RELATION"}, RULE(F.Relation = r.shared(v)));
    onValue({"FAM->UNIONS"}, RULE(F.UnionIds = text(v).split(u','); F.HasUnions = true));
    onValue({"FAM->NOTE"}, RULE(F.Note = text(v)));
    onValue({"FAM->NOTE->CONC"}, RULE(F.Note += text(v)));
    onValue({"FAM->NOTE->CONT"}, RULE(appendLine(F.Note, v)));
    onValue({"FAM->MARR->DATE"}, RULE(r.dateRule(v, F.MarriageDateQualifier, F.MarriageDate)));
    onValue({"FAM->MARR->SOUR"}, RULE(F.MarriageSource = r.sharedWithoutAt(v)));
    onValue({"FAM->MARR->SOUR->PAGE"}, RULE(F.MarriageSourcePage = text(v)));
    onValue({"FAM->MARR->PLAC", "FAM->MARR->PLACE"}, RULE(F.MarriagePlace = r.shared(v)));
    onValue({"FAM->MARR->PLAC->CONC", "FAM->MARR->PLACE->CONC"}, RULE(F.MarriagePlace += text(v)));
    onValue({"FAM->MARR->CIVIL->DATE"}, RULE(r.dateRule(v, F.CivilDateQualifier, F.CivilDate)));
    onValue({"FAM->MARR->CIVIL->PLAC"}, RULE(F.CivilPlace = r.shared(v)));
    onValue({"FAM->MARR->CIVIL->PLAC->CONC"}, RULE(F.CivilPlace += text(v)));
    onValue({"FAM->POKAZ"}, RULE(F.Show = r.shared(v)));
    onValue({"FAM->HUSB"}, RULE(F.HusbandId = withoutAt(v)));
    onValue({"FAM->WIFE"}, RULE(F.WifeId = withoutAt(v)));
    onValue({"FAM->CHIL"}, RULE(F.ChildIds += withoutAt(v); F.ChildIds += u','));

    // Separate marriage records.
    onValue({"Marriage->TYPE"}, RULE(r.marriage().MarriageType = r.shared(v)));
    onValue({"Marriage->DATE"}, RULE(r.marriage().Date = r.normalisedDate(v)));
    onValue({"Marriage->PLAC"}, RULE(r.marriage().Place = r.shared(v)));
    onValue({"Marriage->PLAC->CONC"}, RULE(r.marriage().Place += text(v)));
    onValue({"Marriage->WITNESSES"}, RULE(r.marriage().Witnesses = text(v)));
    onValue({"Marriage->WITNESSES->CONC"}, RULE(r.marriage().Witnesses += text(v)));
    onValue({"Marriage->WITNESSES->CONT"}, RULE(appendLine(r.marriage().Witnesses, v)));
    onValue({"Marriage->SOURCE"}, RULE(r.marriage().Source = r.sharedWithoutAt(v)));
    onValue({"Marriage->NOTE"}, RULE(r.marriage().Note = text(v)));
    onValue({"Marriage->NOTE->CONC"}, RULE(r.marriage().Note += text(v)));
    onValue({"Marriage->NOTE->CONT"}, RULE(appendLine(r.marriage().Note, v)));

    // Places.
    onValue({"PLAC->CATEGORY"}, RULE(r.place().Category = text(v)));
    onValue({"PLAC->NAME"}, RULE(r.place().Name = text(v)));
    onValue({"PLAC->NAME->CONC"}, RULE(r.place().Name += text(v)));
    onValue({"PLAC->NAME->CONT"}, RULE(appendLine(r.place().Name, v)));
    onValue({"PLAC->DESCRIPTION"}, RULE(r.place().Description = text(v)));
    onValue({"PLAC->LATITUDE"}, RULE(r.place().Latitude = text(v)));
    onValue({"PLAC->LONGITUDE"}, RULE(r.place().Longitude = text(v)));
    onValue({"PLAC->STREET"}, RULE(r.place().Street = text(v)));
    onValue({"PLAC->CITY"}, RULE(r.place().City = text(v)));
    onValue({"PLAC->STATE"}, RULE(r.place().State = text(v)));
    onValue({"PLAC->COUNTRY"}, RULE(r.place().Country = text(v)));
    onValue({"PLAC->POSTAL_CODE"}, RULE(r.place().PostalCode = text(v)));
    onValue({"PLAC->NOTE"}, RULE(r.place().Note = text(v)));
    onValue({"PLAC->NOTE->CONC"}, RULE(r.place().Note += text(v)));
    onValue({"PLAC->NOTE->CONT"}, RULE(appendLine(r.place().Note, v)));

    // Picture records.
    onValue({"Picture->PATH"}, RULE(r.picture().Path = text(v)));
    onValue({"Picture->PATH->CONC"}, RULE(r.picture().Path += text(v)));
    onValue({"Picture->PATH->RELATIVE"}, RULE(r.picture().RelativePath = text(v)));
    onValue({"Picture->PATH->RELATIVE->CONC"}, RULE(r.picture().RelativePath += text(v)));
    onValue({"Picture->TYP"}, RULE(r.picture().PictureType = r.shared(v)));
    onValue({"Picture->NAME"}, RULE(r.picture().Name = text(v)));
    onValue({"Picture->DESCRIPTION"}, RULE(r.picture().Description = text(v)));
    onValue({"Picture->DESCRIPTION->CONC"}, RULE(r.picture().Description += text(v)));
    onValue({"Picture->DESCRIPTION->CONT"}, RULE(appendLine(r.picture().Description, v)));

    // Sources.
    onValue({"SOUR->TITL"}, RULE(r.source().Title = text(v)));
    onValue({"SOUR->TITL->CONC"}, RULE(r.source().Title += text(v)));
}

#undef RULE
#undef P
#undef F

} // namespace potomnik::reading
