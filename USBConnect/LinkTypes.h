#pragma once

// Integer names of the device link's code.
typedef unsigned char byte;
typedef unsigned int UINT;
typedef unsigned int DWORD;
