// TODO(platform): write this.
int main() {}
