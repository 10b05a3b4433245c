// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/Memory.h"

#include <malloc.h>

void ReturnLargeBlocksToTheSystem()
{
    // Setting the threshold turns its growth off; the value is glibc's default.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}
