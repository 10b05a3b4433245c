# SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the table TABLE into OUT, a C++ source that gives it as contract::TableText.
file(READ "${TABLE}" text)
file(WRITE "${OUT}" "// Made from tests/contract/contract.txt by IncludeTable.cmake.\nnamespace contract {\nextern const char TableText[] = R\"contract-table(${text})contract-table\";\n}\n")
