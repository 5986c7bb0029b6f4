// The least that a C++ program can do, against which a small run is timed.
int main() {}
