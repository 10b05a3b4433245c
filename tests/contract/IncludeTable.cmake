# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the table TABLE as a C++ raw string literal into OUT, to be #included.
file(READ "${TABLE}" text)
file(WRITE "${OUT}" "R\"contract-table(${text})contract-table\"\n")
