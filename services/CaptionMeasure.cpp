// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/CaptionMeasure.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHashFunctions>

namespace {

struct MeasureKey
{
    QString text;
    QFont font;
    int dpi;
    int flags;
    int width;

    // QFont's own comparison leaves out the resolution it was resolved for.
    bool operator==(const MeasureKey &other) const
    {
        return dpi == other.dpi && flags == other.flags && width == other.width && text == other.text
               && font == other.font;
    }
};

size_t qHash(const MeasureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.dpi, key.flags, key.width);
}

// Some thousand captions in all screens' fonts and sizes; beyond that the
// captions are ever new (the clock's seconds) and the oldest go.
constexpr qsizetype keptMeasures = 2048;

QCache<MeasureKey, CaptionMeasure> &kept()
{
    static QCache<MeasureKey, CaptionMeasure> measures(keptMeasures);
    return measures;
}

// The kept fonts hold on to their font engines, which must go before the
// application's font database does.
void forgetMeasures()
{
    kept().clear();
}

} // namespace

CaptionMeasure measureCaption(const QString &text, const QFont &font, int dpi, int flags, int width)
{
    MeasureKey key{text, font, dpi, flags, width};
    if (const CaptionMeasure *known = kept().object(key))
        return *known;
    if (kept().isEmpty())
        qAddPostRoutine(forgetMeasures);
    const QFontMetrics metrics(font);
    auto *measured = new CaptionMeasure{metrics.boundingRect(0, 0, width, 2000, flags, text).size(),
                                        metrics.horizontalAdvance(QLatin1Char('x'))};
    const CaptionMeasure result = *measured;
    kept().insert(std::move(key), measured);
    return result;
}
