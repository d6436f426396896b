// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "form/form_definition.h"

const FormDefinition& form1Definition();
