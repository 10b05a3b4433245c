// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract's form as a page, for the page's drivers of the contract's suite
// (contractpage.mjs), which reads the form's own picture through contract_pixel to compare
// it with what the canvas shows.
#include "platform/core/Application.h"
#include "tests/contract/ContractForm.h"

#include <emscripten.h>

#include <cstdint>

namespace {

const contract::TContractForm* shownForm = nullptr;

const TProgramIdentity Identity{"org.example.physicsdemos.contract", "ContractPage", "1.0",
                                "Az előtét szerződésének próbaablaka", ""};

} // namespace

extern "C" {

// The form's picture, in device pixels: its size, and a pixel as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE int contract_picture_width()
{
    return shownForm ? shownForm->Pixels().Width() : 0;
}
EMSCRIPTEN_KEEPALIVE int contract_picture_height()
{
    return shownForm ? shownForm->Pixels().Height() : 0;
}
EMSCRIPTEN_KEEPALIVE std::uint32_t contract_pixel(int x, int y)
{
    const TPicture& picture = shownForm->Pixels();
    return picture.Pixel(picture.Origin().X + x, picture.Origin().Y + y) & 0xFFFFFF;
}
}

int main(int argc, char* argv[])
{
    return RunApplication(argc, argv, Identity, {}, [] {
        auto form = CreateFormObject<contract::TContractForm>();
        shownForm = form.get();
        return form;
    });
}
