// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/DesignFont.h"

namespace {

QString familyName(DesignFamily family)
{
    switch (family) {
    case DesignFamily::Arial:
    case DesignFamily::MsSansSerif:
        return QStringLiteral("Liberation Sans");
    case DesignFamily::BookmanOldStyle:
        return QStringLiteral("URW Bookman");
    }
    // Reached only by a value outside the enumerators; the font then gets an empty family name.
    return {};
}

} // namespace

QFont designFont(DesignFamily family, double points, int weight, bool italic)
{
    QFont font(familyName(family));
    font.setPointSizeF(points);
    // QFont's weights use the same scale as the design's, so 600 becomes DemiBold by a plain cast.
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    return font;
}
