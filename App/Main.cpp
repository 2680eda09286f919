#include "Assets/Scripts/GameTypes.h"

int main() {
    RegisterGameTypes();
}
