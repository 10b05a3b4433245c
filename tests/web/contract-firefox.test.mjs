// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract's suite on the page in Firefox ESR through WebDriver BiDi, with the keyboard's and
// the mouse's own input and what the page tells a screen reader read from its document
// (contractpage.mjs).
import { contractSuite, FirefoxDriver } from './contractpage.mjs';

contractSuite(FirefoxDriver);
