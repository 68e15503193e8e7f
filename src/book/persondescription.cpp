/*
 * Builds the text of one person's life in a fixed order: birth, christening with godparents, first
 * communion, death with age, burial, and last the general note. Each part appears only when its
 * data are present. Plain text passes through the format's text escape, and the format's
 * description end closes the whole. In the full form (Pelne) sentences begin with a noun or a verb
 * alone. In the short form the first sentence that needs a subject puts the given names before it,
 * and named stops later sentences from repeating them.
 */
#include "book/persondescription.h"

#include "book/sentencewords.h"
#include "gedcom/lines.h"
#include "language/namephrase.h"

using namespace Qt::StringLiterals;

namespace potomnik {

namespace {

// Added to T directly, outside m_format.text, so it is never escaped.
const QString CrLf = u"\r\n"_s;

} // namespace

PersonDescription::PersonDescription(const BookTables &tables, const AppSettings &settings,
                                     BookFormat &format, BookWords &words)
    : m_tables(tables), m_settings(settings), m_format(format), m_words(words)
{
}

QString PersonDescription::OpisOsobyRTF(const QString &ID, bool Pelne)
{
    // The index is used directly in BookPersons, so ID must name a book person.
    const qint32 index = m_tables.personIndex(ID);
    const PersonRecord &p = m_tables.BookPersons[size_t(index)];
    const QString whose = BookWords::owner(p);
    auto text = [this](const QString &plain) { return m_format.text(plain); };
    // The given names, for the sentences of a spouse's life that name it.
    auto given = [&] { return m_words.name(index, NameGivenOnly, u"M"_s); };
    QString T;
    bool named = false;
    bool afterNote = false; // the text so far ends with the christening note

    // Birth.
    if (!p.BirthDate.isEmpty() || !p.BirthPlace.isEmpty()) {
        // The verb is chosen by Pelne and its form by sex. The source mark follows the verb,
        // before the date and place.
        T += text((Pelne ? BornFull : BornShort).of(p.Sex)) + m_format.sourceMark(p.BirthSource);
        QString rest;
        if (!p.BirthDate.isEmpty())
            rest += u' ' + m_words.date(whose, p.BirthDate, 2, p.BirthDateQualifier);
        if (!p.BirthPlace.isEmpty())
            rest += u' ' + m_words.inPlace(whose, p.BirthPlace);
        T += text(withStop(rest) + u' ');
    }

    // Christening with the godparents.
    const bool hasDate = !p.ChristeningDate.isEmpty();
    const bool hasPlace = !p.ChristeningPlace.isEmpty();
    // Both names present gives "Godfather, Godmother". Only one gives that one, and neither gives
    // an empty string.
    QString godparents = p.Godfather;
    if (!p.Godfather.isEmpty() && !p.Godmother.isEmpty())
        godparents += u", "_s + p.Godmother;
    else if (p.Godfather.isEmpty())
        godparents = p.Godmother;
    if (hasDate || hasPlace || !godparents.isEmpty()) {
        T += CrLf;
        const QString when = hasDate
            ? m_words.date(whose, p.ChristeningDate, 2, p.ChristeningDateQualifier)
            : QString();
        if (Pelne) {
            T += m_format.NowaLinia() + text(u"Chrzest"_s)
                + m_format.sourceMark(p.ChristeningSource);
            // Punctuation trace: date, place and godparents give ": DATE, PLACE, chrzestni: X".
            // Date and godparents give ": DATE, chrzestni: X". Godparents alone give ": chrzestni:
            // X".
            QString rest = u":"_s;
            if (hasDate) {
                rest += u' ' + when;
                rest += hasPlace ? u","_s : !godparents.isEmpty() ? u", "_s : QString();
            }
            if (hasPlace) {
                rest += u' ' + m_words.place(whose, p.ChristeningPlace);
                if (!godparents.isEmpty())
                    rest += u", "_s;
            }
            if (!godparents.isEmpty())
                rest += (!hasDate && !hasPlace ? u" "_s : QString()) + u"chrzestni: "_s
                    + godparents;
            rest = withStop(rest) + u' ';
            T += text(rest);
        } else {
            // The short form names the person and uses inPlace where the full form uses place.
            // Setting named lets the death and burial sentences drop the names.
            T += text(given() + u' ' + Christened.of(p.Sex))
                + m_format.sourceMark(p.ChristeningSource);
            QString rest;
            if (hasDate)
                rest += u' ' + when;
            if (hasPlace)
                rest += u' ' + m_words.inPlace(whose, p.ChristeningPlace);
            if (!godparents.isEmpty())
                rest += u", chrzestni: "_s + godparents;
            T += text(withStop(rest) + u' ');
            named = true;
        }
        // A note counts only with Notatki set and some text beyond spaces. afterNote records that
        // T now ends with it.
        if (m_settings.Notatki && !trimSpaces(p.ChristeningNote).isEmpty()) {
            T += m_format.note(NoteKind::Event, p.ChristeningNote);
            afterNote = true;
        }
    }

    // First communion.
    if (!p.CommunionDate.isEmpty() || !p.CommunionPlace.isEmpty()) {
        // Communion text follows, so T no longer ends with the christening note.
        afterNote = false;
        QString what;
        // The communion date takes an empty qualifier. Date and place are joined with ", " only
        // when both are present.
        if (!p.CommunionDate.isEmpty())
            what = m_words.date(whose, p.CommunionDate, 2, {});
        if (!p.CommunionPlace.isEmpty())
            what += (what.isEmpty() ? QString() : u", "_s)
                + m_words.place(whose, p.CommunionPlace);
        T += m_format.NowaLinia() + text(u"Pierwsza Komunia Święta: "_s + withStop(what) + u' ');
        if (m_settings.Notatki && !trimSpaces(p.CommunionNote).isEmpty())
            T += m_format.note(NoteKind::Communion, p.CommunionNote);
    }

    // Death, with the age.
    if (!p.DeathDate.isEmpty() || !p.DeathPlace.isEmpty()) {
        T += CrLf;
        // The verb stands alone in the full form or once the person is named. Otherwise the given
        // names come first, followed by the lowered verb.
        if (named || Pelne) {
            T += text(Died.of(p.Sex));
        } else {
            T += text(given() + u' ' + lowered(Died.of(p.Sex)));
            named = true;
        }
        T += m_format.sourceMark(p.DeathSource);
        // An empty age leaves out the "w wieku" phrase. With age, place and date the rest reads "
        // w wieku A PLACE, DATE", where PLACE is inPlace's form.
        const QString A = m_words.ageAtDeath(p);
        QString rest;
        if (!A.isEmpty())
            rest += u" w wieku "_s + A;
        // A comma sets the date apart from the place before it, not from the age.
        if (!p.DeathPlace.isEmpty())
            rest += u' ' + m_words.inPlace(whose, p.DeathPlace)
                + (p.DeathDate.isEmpty() ? QString() : u","_s);
        if (!p.DeathDate.isEmpty())
            rest += u' ' + m_words.date(whose, p.DeathDate, 1, p.DeathDateQualifier);
        T += text(withStop(rest));
    } else if (p.Died == u"Y"_s) {
        // A note ends without a space: the sentence takes a line of its own,
        // as a death with its date or place does.
        if (afterNote)
            T += CrLf;
        // Reached only when neither a death date nor a death place is given but Died is "Y".
        T += text(u"Data i miejsce zgonu nieznane. "_s);
    }

    // Burial.
    if (!p.BurialPlace.isEmpty()) {
        // Burial starts with the format's own line break rather than CrLf.
        T += m_format.NowaLinia();
        if (named || Pelne)
            T += text(u"Pochówek"_s) + m_format.sourceMark(p.BurialSource) + text(u": "_s);
        else
            T += text(given() + u' ' + Buried.of(p.Sex)) + m_format.sourceMark(p.BurialSource)
                + text(u" "_s);
        // The full or named form gives "Pochówek: " with place. Otherwise the names and the verb
        // are followed by inPlace.
        T += text(withStop(named || Pelne ? m_words.place(whose, p.BurialPlace)
                                          : m_words.inPlace(whose, p.BurialPlace)));
        if (m_settings.Notatki && !trimSpaces(p.BurialNote).isEmpty())
            T += m_format.note(NoteKind::Event, p.BurialNote);
    }

    // The general note always comes last, after all events.
    if (m_settings.Notatki && !trimSpaces(p.Note).isEmpty())
        T += m_format.note(NoteKind::General, p.Note);
    // descriptionEnd is appended even when no part produced any text.
    return T + m_format.descriptionEnd();
}

} // namespace potomnik
