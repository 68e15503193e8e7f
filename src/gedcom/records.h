// The records of a loaded genealogy. Every link between records is an id held
// as text (a GEDCOM cross-reference without its @ signs); the tables keep the
// records in file order, and a loaded table keeps an empty record at index 0.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace potomnik {

struct PersonRecord {
    qint32 BookNumber = 0;
    QString IndexKey;
    QString IndexLabel;
    bool HasNamesake = false;
    QString Id;
    QString FirstName;
    QString OtherNames;
    QString Surname;
    QString SecondSurname;
    QString CoatOfArms;
    // The name prefix (NPFX: Dr., Lt., ks.): a title, never declined.
    QString NamePrefix;
    QString Sex;
    QString Show;
    QString Occupation;
    QString BirthDate;
    QString BirthDateQualifier;
    QString BirthPlace;
    QString BirthSource;
    QString BirthSourcePage;
    QString ChristeningDate;
    QString ChristeningDateQualifier;
    QString ChristeningPlace;
    QString ChristeningSource;
    QString ChristeningSourcePage;
    QString Priest;
    QString Godfather;
    QString Godmother;
    QString ChristeningNote;
    QString CommunionDate;
    QString CommunionDateQualifier;
    QString CommunionPlace;
    QString CommunionNote;
    QString Died;
    QString DeathDate;
    QString DeathDateQualifier;
    QString DeathCause;
    QString DeathCauseDescription;
    QString DeathPlace;
    QString DeathSource;
    QString DeathSourcePage;
    QString BurialDate;
    QString BurialDateQualifier;
    QString BurialPlace;
    QString BurialSource;
    QString BurialSourcePage;
    QString BurialNote;
    QString PositionX;
    QString PositionY;
    QString Contacts;
    QString Note;
    QString PictureIds;
    QString Portrait;
    QString SpouseFamilyId;
    QString ChildFamilyId;
    bool Described = false;
};

struct FamilyRecord {
    QString Id;
    QString Show;
    QStringList UnionIds;
    bool HasUnions = false;
    QString Relation;
    QString MarriageDate;
    QString MarriageDateQualifier;
    QString MarriagePlace;
    QString MarriageSource;
    QString MarriageSourcePage;
    QString CivilDate;
    QString CivilDateQualifier;
    QString CivilPlace;
    QString CivilSource;
    QString CivilSourcePage;
    QString TopLeftX;
    QString TopLeftY;
    QString TopRightX;
    QString TopRightY;
    QString HusbandId;
    QString WifeId;
    QString ChildIds;
    QString Label;
    QString Note;
};

struct MarriageRecord {
    QString Id;
    QString MarriageType;
    QString Date;
    QString Place;
    QString Witnesses;
    QString Source;
    QString Note;
};

struct PlaceRecord {
    QString Id;
    QString Category;
    QString Name;
    QString Description;
    QString Latitude;
    QString Longitude;
    QString Street;
    QString City;
    QString State;
    QString Country;
    QString PostalCode;
    QString Note;
};

struct PictureRecord {
    QString Id;
    QString Path;
    QString RelativePath;
    QString Name;
    QString Description;
    QString PictureType;
};

struct SourceRecord {
    QString Id;
    QString Title;
};

// One occurrence of a descendant in the book's work list. Outside the book a
// caller that only needs a person's name fills just PersonIndex.
struct BookQueueEntry {
    QString Id;
    qint32 PersonIndex = 0;
    QList<qint32> FamilyIndices;
    qint32 Position = 0;
    qint32 ChildFamilyIndex = 0;
    qint16 Generation = 0;
};

// Every field of a person with its name, in declared order, as text (numbers in
// decimal, flags as 0/1). Used by the command-line tool and by tests.
void forEachPersonField(const PersonRecord &p,
                        const std::function<void(const char *name, const QString &value)> &visit);

} // namespace potomnik
