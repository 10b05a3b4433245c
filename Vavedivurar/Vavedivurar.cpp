// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Application.h"
#include "Vavedivurar/Main.h"
#include "Vavedivurar/ProgramIdentity.h"

int main(int argc, char* argv[])
{
    return RunProgram<Vavedivurar::TForm1>(argc, argv, Vavedivurar::Identity);
}
