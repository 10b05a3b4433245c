// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seed of a random storm of events: new on every run, so that runs keep trying new
// sequences, and printed, so that a failing one can be replayed event by event with
// STORM_SEED=<seed> in the environment.
#pragma once

#include <QRandomGenerator>
#include <QtGlobal>

inline quint32 StormSeed()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("STORM_SEED").toUInt(&given);
    const quint32 used = given ? seed : QRandomGenerator::system()->generate();
    qInfo("storm seed %u; replay this storm with STORM_SEED=%u", used, used);
    return used;
}
