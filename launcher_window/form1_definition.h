#pragma once

#include "form_definition.h"

const FormDefinition& form1Definition();
