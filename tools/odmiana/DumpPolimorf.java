// Writes every entry of a morfologik dictionary (here the Polish PoliMorf
// dictionary of the Debian package libmorfologik-stemming2-java) as one line:
// form TAB lemma TAB tags. Used by build_evaluation_set.py.
import morfologik.stemming.Dictionary;
import morfologik.stemming.DictionaryLookup;
import morfologik.stemming.WordData;

import java.io.BufferedWriter;
import java.io.FileOutputStream;
import java.io.OutputStreamWriter;
import java.io.PrintWriter;
import java.nio.charset.StandardCharsets;
import java.nio.file.Paths;

public class DumpPolimorf {
    public static void main(String[] args) throws Exception {
        if (args.length != 2) {
            System.err.println("usage: DumpPolimorf polish.dict out.tsv");
            System.exit(2);
        }
        Dictionary dictionary = Dictionary.read(Paths.get(args[0]));
        try (PrintWriter out = new PrintWriter(new BufferedWriter(new OutputStreamWriter(
                 new FileOutputStream(args[1]), StandardCharsets.UTF_8)))) {
            for (WordData wd : new DictionaryLookup(dictionary)) {
                out.print(wd.getWord());
                out.print('\t');
                out.print(wd.getStem());
                out.print('\t');
                out.println(wd.getTag());
            }
        }
    }
}
