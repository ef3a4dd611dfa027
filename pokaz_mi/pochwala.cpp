/*
 * Turns the bytes of a WAV into float samples and hands them out in order. ZWav() walks the
 * chunks, takes the format from "fmt " and returns at the first "data"; Czytaj() then copies from
 * m_pozycja onward. Nothing rewinds that position, so an object plays through once.
 */
#include "pokaz_mi/pochwala.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

std::unique_ptr<TPochwala> TPochwala::ZWav(const QByteArray &wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return nullptr;
    const auto u16 = [&wav](qsizetype i) { return qFromLittleEndian<quint16>(wav.constData() + i); };
    const auto u32 = [&wav](qsizetype i) { return qFromLittleEndian<quint32>(wav.constData() + i); };
    int kanaly = 0;
    int probkowanie = 0;
    for (qsizetype i = 12; i + 8 <= wav.size();) {
        const QByteArray id = wav.mid(i, 4);
        const qint64 dlugosc = u32(i + 4);
        const qsizetype dane = i + 8;
        // Checked before any field of the chunk is read, so the reads below stay inside the array.
        if (dlugosc > wav.size() - dane)
            return nullptr;
        if (id == "fmt " && dlugosc >= 16) {
            if (u16(dane) != 1 || u16(dane + 14) != 16)
                return nullptr; // only 16-bit PCM, which is what the script writes
            kanaly = u16(dane + 2);
            probkowanie = int(u32(dane + 4));
        } else if (id == "data") {
            // With no "fmt " chunk before the data, kanaly is still 0 and the file is refused
            // here.
            if (kanaly < 1 || kanaly > 2 || probkowanie < 8000 || probkowanie > 192000)
                return nullptr;
            std::unique_ptr<TPochwala> p(new TPochwala);
            p->m_kanaly = kanaly;
            p->m_probkowanie = probkowanie;
            // Cuts the data to whole frames: 10 bytes of stereo are 5 samples, of which 4 are
            // kept.
            const qint64 n = dlugosc / 2 / kanaly * kanaly;
            p->m_probki.resize(size_t(n));
            for (qint64 k = 0; k < n; ++k)
                p->m_probki[size_t(k)] = float(qint16(u16(dane + 2 * k))) / 32768.0f;
            return p;
        }
        // RIFF pads a chunk of odd length with one byte that its length leaves out.
        i = dane + dlugosc + (dlugosc & 1);
    }
    return nullptr;
}

std::unique_ptr<TPochwala> TPochwala::Wczytaj()
{
    QFile plik(QStringLiteral(":/pochwala.wav"));
    if (!plik.open(QIODevice::ReadOnly))
        return nullptr;
    return ZWav(plik.readAll());
}

qint64 TPochwala::Czytaj(float *cel, qint64 ramki)
{
    // Near the end fewer frames come back than were asked for, and 0 once all are read.
    const size_t ile = std::min(size_t(ramki) * size_t(m_kanaly), m_probki.size() - m_pozycja);
    std::memcpy(cel, m_probki.data() + m_pozycja, ile * sizeof(float));
    m_pozycja += ile;
    return qint64(ile) / m_kanaly;
}
