// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Application.h"
#include "Rividuzivozer/Main.h"
#include "Rividuzivozer/ProgramIdentity.h"

int main(int argc, char* argv[])
{
    return RunProgram<Rividuzivozer::TForm1>(argc, argv, Rividuzivozer::Identity);
}
