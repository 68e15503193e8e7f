// Hash tables keyed by the bytes of texts that stay in place while the table
// lives (the text of a file being read, the strings of loaded records). Used
// where the reader looks up many short values: it hashes them with a quick
// function and keeps short keys beside their values.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

namespace potomnik {

template <class Value>
class BytesMap {
public:
    BytesMap() : m_slots(64) {}

    // The value stored for these bytes, or nullptr.
    const Value *find(QByteArrayView bytes) const
    {
        const quint64 h = hash(bytes);
        for (size_t i = size_t(h) & mask(); m_slots[i].used; i = (i + 1) & mask()) {
            if (matches(m_slots[i], h, bytes))
                return &m_slots[i].value;
        }
        return nullptr;
    }

    // The value stored for these bytes; make(bytes) gives it the first time.
    template <class Make>
    const Value &get(QByteArrayView bytes, Make make)
    {
        const quint64 h = hash(bytes);
        size_t i = size_t(h) & mask();
        for (; m_slots[i].used; i = (i + 1) & mask()) {
            if (matches(m_slots[i], h, bytes))
                return m_slots[i].value;
        }
        if (2 * (m_count + 1) > m_slots.size()) {
            grow();
            return get(bytes, make);
        }
        Slot &s = m_slots[i];
        s.used = true;
        s.hash = h;
        s.length = quint32(bytes.size());
        if (bytes.size() <= qsizetype(sizeof(s.key.inside)))
            std::copy(bytes.begin(), bytes.end(), s.key.inside);
        else
            s.key.outside = bytes.data();
        s.value = make(bytes);
        ++m_count;
        return s.value;
    }

    // Stores the value unless the bytes have one already (the first one stays).
    void insertFirst(QByteArrayView bytes, const Value &value)
    {
        get(bytes, [&](QByteArrayView) { return value; });
    }

    static QByteArrayView bytesOf(const QString &s)
    {
        return {reinterpret_cast<const char *>(s.constData()), s.size() * qsizetype(sizeof(QChar))};
    }

private:
    struct Slot {
        quint64 hash = 0;
        quint32 length = 0;
        bool used = false;
        union Key {
            char inside[16];
            const char *outside;
        } key{};
        Value value{};
    };

    size_t mask() const { return m_slots.size() - 1; }

    static bool matches(const Slot &s, quint64 h, QByteArrayView bytes)
    {
        if (s.hash != h || s.length != quint32(bytes.size()))
            return false;
        const char *key = s.length <= sizeof(s.key.inside) ? s.key.inside : s.key.outside;
        return s.length == 0 || std::memcmp(key, bytes.data(), s.length) == 0;
    }

    static quint64 hash(QByteArrayView bytes)
    {
        quint64 h = 0x9E3779B97F4A7C15ULL ^ quint64(bytes.size());
        for (char c : bytes) {
            h ^= quint8(c);
            h *= 0x100000001B3ULL;
        }
        return h ^ (h >> 29);
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (Slot &s : old) {
            if (!s.used)
                continue;
            size_t i = size_t(s.hash) & mask();
            while (m_slots[i].used)
                i = (i + 1) & mask();
            m_slots[i] = std::move(s);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

// A text made from bytes, shared by every later equal value.
using SharedValues = BytesMap<QString>;

} // namespace potomnik
