// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/Application.h"

std::unique_ptr<TForm> StartMainForm(const std::function<std::unique_ptr<TForm>()>& createMainForm,
                                     const TProgramIdentity& identity, std::optional<double> zoom,
                                     const TSetup& setup)
{
    std::unique_ptr<TForm> form = createMainForm();
    form->SetProgramName(identity.Name);
    if (zoom)
        form->Window().SetZoom(*zoom);
    // The lambda refers to the local form and the caller's setup, so it has to run before this
    // function returns; it comes before Show so that the settings are applied first.
    form->Dispatch([&form, &setup] { form->ApplySetup(setup); });
    form->Show();
    return form;
}
