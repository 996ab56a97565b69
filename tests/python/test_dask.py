"""satsteam.dask on a local distributed cluster of two worker processes: the chunks' results
put together equal the in-process arrays element for element."""

import numpy as np
import pytest

dask = pytest.importorskip("dask")
distributed = pytest.importorskip("distributed")

import dask.array as da  # noqa: E402

import satsteam  # noqa: E402
import satsteam.dask  # noqa: E402


@pytest.fixture(scope="module")
def client():
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster:
        with distributed.Client(cluster) as connected:
            yield connected


def same(a, b):
    return np.array_equal(np.asarray(a), np.asarray(b), equal_nan=True)


def test_chunks_on_two_workers_equal_the_in_process_arrays(client):
    # Compressed water, steam and the dome's edge, in chunks of unequal size, a pressure
    # column broadcast against a row of enthalpies.
    p = np.linspace(0.01, 30.0, 37).reshape(-1, 1)
    h = np.linspace(100.0, 3600.0, 53)
    lazy = satsteam.dask.state(p=da.from_array(p, chunks=(10, 1)),
                               h=da.from_array(h, chunks=17), errors="nan")
    assert lazy.h.shape == (37, 53)
    computed = lazy.compute()
    eager = satsteam.if97.state(p=p, h=h, errors="nan")
    workers = {w for w in client.run(lambda: __import__("os").getpid()).values()}
    assert len(workers) == 2
    for name in satsteam.if97.State.__match_args__:
        assert same(getattr(computed, name), getattr(eager, name)), name
        assert np.asarray(getattr(computed, name)).dtype == np.asarray(getattr(eager, name)).dtype


def test_refused_element_raises_when_computed(client):
    p = da.from_array(np.array([1.0, 200.0, 2.0]), chunks=1)
    lazy = satsteam.dask.state(p=p, T=500.0)
    with pytest.raises(ValueError):
        lazy.compute()
