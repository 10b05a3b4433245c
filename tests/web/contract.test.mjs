// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract's suite on the page in Chromium, with Chromium's own input, clipboard commands,
// drag events and accessibility tree (contractpage.mjs).
import { ChromiumDriver, contractSuite } from './contractpage.mjs';

contractSuite(ChromiumDriver);
