// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the process's memory is handed back. A window's picture, and Qt's copy of it, take four
// bytes a pixel: 48 MB on a 4000 x 3000 projector. The C library serves such blocks from
// mappings of their own and unmaps them when freed, but each freed block raises the size from
// which it maps (up to 32 MB): afterwards the pictures of every smaller size come from the heap,
// whose freed blocks stay with the process. A window dragged through a few sizes and back so
// kept 50 to 90 MB. With the threshold held at the C library's own start value, 128 KiB, every
// picture is unmapped when freed and the memory comes back as soon as the window shrinks.
#pragma once

// Holds the size from which blocks are mapped of their own; the application object calls it
// first thing.
void ReturnLargeBlocksToTheSystem();
