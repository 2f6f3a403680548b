// The load hook of each Windows DLL: loading and unloading do nothing of their own.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
